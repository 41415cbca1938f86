#pragma once

#include <QString>

// How a message names a point of a typed table: as a surveyor reads the table, never by a row
// number. Both tables run from a start point (起点) through the points between to an end point
// (终点).
namespace curvestake::roadui {

// "起点 QD", "JD3", "终点 ZD"; a JD without a name is called after its place, as its stakes are
// ("JD3" on the fourth row), and the start and end without one are "起点" and "终点".
QString jdPointLabel(const QString& name, int row, int rowCount);

// "起点 K0+000", "变坡点 K0+620", "终点 K4+610", by the chainage as typed, metres written as a
// station ("620" → "变坡点 K0+620"); a PVI whose chainage cell is empty is counted ("第 2
// 个变坡点").
QString profilePointLabel(const QString& chainage, int row, int rowCount);

// "线元 A3", by the element's name as typed; an element without one is counted ("第 3 个线元").
// The element table has no start or end point: every row is an element.
QString elementLabel(const QString& name, int row);

}  // namespace curvestake::roadui
