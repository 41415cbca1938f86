#pragma once

#include <QFile>

#include "alignment_files/profile_csv.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"
#include "road_window_fixture.h"

// The five-JD road with the profile of data/five_jd_profile.csv: five PVIs over the whole road,
// convex and concave, curves given by R and one by L, a highest or lowest point inside all but
// the last curve.
class RoadHeightsTest : public RoadWindowTest {
 protected:
  void SetUp() override {
    RoadWindowTest::SetUp();
    ASSERT_FALSE(window.document().openProfileFile(fixturePath("five_jd_profile.csv")).has_value());
    ASSERT_NE(window.document().result()->profile, nullptr);
  }

  // The same file through the engine alone: what every height on show must equal.
  static curvestake::road::Profile engineProfile() {
    QFile file(fixturePath("five_jd_profile.csv"));
    file.open(QIODevice::ReadOnly);
    const auto table = curvestake::road::readProfileCsv(file.readAll().toStdString());
    return std::get<curvestake::road::Profile>(curvestake::road::buildProfile(table.value()));
  }

  // What the surveyor types into the profile table.
  void typeInProfile(int row, int column, const QString& text) {
    window.document().profileTable().setData(window.document().profileTable().index(row, column),
                                             text, Qt::EditRole);
  }

  QString profileCell(int row, int column) {
    return window.document().profileTable().index(row, column).data(Qt::EditRole).toString();
  }
};
