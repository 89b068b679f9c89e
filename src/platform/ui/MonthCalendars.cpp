/*
 * Sets a month calendar to Spanish names for Spain, weeks starting on Monday and no week-number
 * column.
 */
#include "platform/ui/MonthCalendars.h"

#include <QCalendarWidget>
#include <QLocale>

void setUpMonthCalendar(QCalendarWidget *calendar)
{
    calendar->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
}
