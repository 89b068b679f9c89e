/*
 * Sets up the application once: the font substitution, the guard against closes under modal
 * dialogs, Liberation Sans 9 as the default font, and the toolkit's Spanish translation.
 */
#include "platform/ui/Toolkit.h"

#include "platform/ui/ModalCloses.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void setUpToolkit(QApplication &app)
{
    installFontSubstitutions();
    refuseClosesUnderModalDialogs(app);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    auto *translator = new QTranslator(&app);
    // The app owns the translator; if it fails to load it is deleted rather than installed empty.
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}
