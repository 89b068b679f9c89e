#pragma once
// The design of the main window: the place of each control in twips, the title and
// the background picture.
#include "platform/ui/Layout.h"

#include <QString>

namespace frmmain {

// The design title; the load step adds "  |  " and the date label's text.
inline const QString kTitulo =
    QStringLiteral("Nubrovel - Gestión de consulta médica -  Management of medical consultation");

inline const QString kDibujoPrincipal = QStringLiteral("fondoprincipal.png");

inline const Layout kDiseno = {
    {"Form", Layout::kNoIndex, 0, 0, 18600, 10800},
    {"PicReloj", Layout::kNoIndex, 3360, 330, 2280, 510},
    {"LblAmPm", Layout::kNoIndex, 5700, 450, 600, 270},
    // The menu picture, and inside it the place of the menu panel, which the about
    // and options panels take when the menu shows them.
    {"PicMain", Layout::kNoIndex, 1680, 1050, 15360, 8700},
    {"PicMenu", Layout::kNoIndex, 1680, 1050, 12000, 7500},
    // The appointments of the day: the calendar, the date label and, over the
    // calendar, the day's panel PicCitas, whose corner is this place.
    {"PicCitas", Layout::kNoIndex, 8770, 120, 9750, 1920},
};

} // namespace frmmain
