#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "road_text/chainage_text.h"
#include "road_window_fixture.h"

namespace road = curvestake::road;

TEST_F(RoadWindowTest, ATypedPointGetsItsChainageAndOffsetAndIsAnsweredAgainAfterAnEdit) {
  // A point 7.5 m left of the centre line on the arc of JD2.
  const road::CurveElements& jd2 = window.document().result()->alignment.curves()[1];
  const double chainage = jd2.mainPoints[2].chainage;  // QZ
  const road::PlanePoint point = window.document().result()->alignment.pointAt(chainage, -7.5);

  window.findChild<QLineEdit*>("pointX")->setText(QString::number(point.x, 'f', 6));
  window.findChild<QLineEdit*>("pointY")->setText(QString::number(point.y, 'f', 6));
  QTest::mouseClick(window.findChild<QPushButton*>("locatePoint"), Qt::LeftButton);

  const QAbstractItemModel& table = *window.findChild<QTableView*>("pointTable")->model();
  ASSERT_EQ(table.rowCount(), 1);
  EXPECT_EQ(table.index(0, 4).data().toString(),
            QString::fromStdString(road::chainageText(chainage, 4)));
  EXPECT_EQ(table.index(0, 5).data().toString(), QStringLiteral("-7.5000"));
  EXPECT_EQ(table.index(0, 6).data().toString(), QStringLiteral("中线左侧"));

  // A longer first straight moves every chainage after it; the point is answered again.
  window.document().setParameters({100, 20, 0, 0});
  EXPECT_EQ(table.index(0, 4).data().toString(),
            QString::fromStdString(road::chainageText(chainage + 100, 4)));
}

// Return in any field of the point places it, once: the button pressed after it, or Return
// again, asks for the same point and adds no second row.
TEST_F(RoadWindowTest, AReturnInAPointFieldPlacesThePointOnce) {
  auto* x = window.findChild<QLineEdit*>("pointX");
  auto* y = window.findChild<QLineEdit*>("pointY");
  auto* locate = window.findChild<QPushButton*>("locatePoint");
  const QAbstractItemModel& table = *window.findChild<QTableView*>("pointTable")->model();
  int eastings = 0;
  for (QLineEdit* field : {x, y, window.findChild<QLineEdit*>("pointZ")}) {
    SCOPED_TRACE(field->objectName().toStdString());
    const int before = table.rowCount();
    x->setText(QStringLiteral("3512400"));
    y->setText(QString::number(512700 + 10 * ++eastings));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(table.rowCount(), before + 1);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(locate, Qt::LeftButton);
    EXPECT_EQ(table.rowCount(), before + 1);
  }
  y->setText(QStringLiteral("512800"));  // another point
  QTest::mouseClick(locate, Qt::LeftButton);
  EXPECT_EQ(table.rowCount(), 4);
}
