#pragma once
// A month calendar as every window shows it: Spanish month and day names, weeks that
// start on Monday, no week numbers. The window chooses the day names' length.
//
//   Calendario = new QCalendarWidget(this);
//   setUpMonthCalendar(Calendario);
//   Calendario->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
class QCalendarWidget;

void setUpMonthCalendar(QCalendarWidget *calendar);
