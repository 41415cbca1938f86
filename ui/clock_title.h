#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The texts that the window's 400 ms timer shows: the clock label, its tooltip and the
// scrolling title.
namespace curvestake::ui {

// The clock label before the first tick: month-day-year with hyphens and two trailing blanks,
// whatever the user's settings («07-03-2008  »).
QString startupClockText(QDate today);

// The clock label from the first tick on: date and time with seconds in one fixed numeric form,
// so the label's width never depends on the locale.
QString tickClockText(const QDateTime& now);

// The clock label's tooltip: plain numbers without leading zeros («2008年7月3日»).
QString clockTooltipText(QDate today);

// One tick of the scrolling title: the first UTF-16 code unit moves to the end. An empty title
// stays empty.
QString rotateTitleLeft(const QString& title);

}  // namespace curvestake::ui
