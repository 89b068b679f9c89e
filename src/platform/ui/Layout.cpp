/*
 * Looks up a control's place by name and index in the table, converts it from twips to pixels, and
 * sets the control's geometry from it.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Twips.h"

#include <QWidget>
#include <cstring>

const Place *Layout::find(const char *name, int index) const
{
    for (const Place &p : places_) {
        // Linear search in table order; the first matching entry wins. Names are compared by
        // content, not by pointer.
        if (p.index == index && std::strcmp(p.name, name) == 0)
            return &p;
    }
    return nullptr;
}

const Place &Layout::at(const char *name, int index) const
{
    const Place *p = find(name, index);
    // qFatal ends the program here, so a missing place never returns.
    if (!p)
        qFatal("Layout: no place for %s(%d)", name, index);
    return *p;
}

QRect Layout::rect(const char *name, int index) const
{
    const Place &p = at(name, index);
    return twips::rect(p.left, p.top, p.width, p.height);
}

void Layout::place(QWidget *control, const char *name, int index) const
{
    control->setGeometry(rect(name, index));
}
