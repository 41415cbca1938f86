#include "ui/clock_title.h"

namespace curvestake::ui {

QString startupClockText(QDate today) {
  return today.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("  ");
}

QString tickClockText(const QDateTime& now) {
  return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString clockTooltipText(QDate today) {
  return QString::number(today.year()) + u'年' + QString::number(today.month()) + u'月' +
         QString::number(today.day()) + u'日';
}

QString rotateTitleLeft(const QString& title) {
  if (title.isEmpty()) return title;
  return title.mid(1) + title.front();
}

}  // namespace curvestake::ui
