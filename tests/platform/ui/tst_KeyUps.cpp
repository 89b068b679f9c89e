/*
 * Checks when the action given to onKeyUp runs for a key release. A script of press, release,
 * repeat and focus-out events goes through enviar to two line edits, and the keys whose release
 * reached box a's action are collected and compared in order. Box a also carries a typed-key
 * filter, to show that dropped keys still report their release.
 */
#include "platform/ui/KeyUps.h"
#include "platform/ui/TypedKeys.h"
#include "support/TestRegistry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

namespace {

// One event of a script: "a+X" key X pressed in box a, "a-X" released, "a~X" released
// as a held key repeats, "a>" box a loses the focus.
void enviar(QWidget *a, QWidget *b, const QString &paso)
{
    QWidget *box = paso.startsWith('a') ? a : b;
    const QChar accion = paso.at(1);
    if (accion == '>') {
        QFocusEvent salida(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(box, &salida);
        return;
    }
    const QString tecla = paso.mid(2);
    // Keys are named as QKeySequence reads them; Escape is spelled "Esc" and mapped on its own.
    const int key = tecla == QLatin1String("Esc") ? Qt::Key_Escape : QKeySequence(tecla)[0].key();
    // Single-character keys carry their lower-case text, so the filter sees 'y' for Y. A '~' step
    // marks the release as auto-repeat.
    QKeyEvent e(accion == '+' ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                tecla.size() == 1 ? tecla.toLower() : QString(), accion == '~');
    QCoreApplication::sendEvent(box, &e);
}

} // namespace

class TestKeyUps : public QObject {
    Q_OBJECT
private slots:
    void aReleaseCountsOnlyAfterItsPressInTheSameBox_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("keyUps"); // the keys whose release reached box a's action
        QTest::newRow("typed") << "a+X a-X"
                               << "X";
        QTest::newRow("pressed in another window") << "a-Esc"
                                                   << "";
        QTest::newRow("pressed in another box") << "b+X a-X"
                                                << "";
        // Auto-repeat releases do not count; only the final real release of the held key reaches
        // the action, once.
        QTest::newRow("held") << "a+X a~X a+X a~X a+X a-X"
                              << "X";
        QTest::newRow("focus lost in between") << "a+X a> a-X"
                                               << "";
        // Overlapping keys each count, in the order they are released.
        QTest::newRow("overlapping keys") << "a+Shift a+X a-X a-Shift"
                                          << "X Shift";
        // A second release with no new press does not count.
        QTest::newRow("released twice") << "a+X a-X a-X"
                                        << "X";
        // The filter drops the typed 'y', yet its release still counts.
        QTest::newRow("dropped by the box's key filter") << "a+Y a-Y"
                                                         << "Y";
    }
    void aReleaseCountsOnlyAfterItsPressInTheSameBox()
    {
        QFETCH(QString, script);
        QFETCH(QString, keyUps);
        QLineEdit a;
        QLineEdit b;
        // The filter removes only 'y' and passes every other character unchanged.
        filterTypedKeys(&a, [](QChar c) -> std::optional<QChar> {
            return c == QChar('y') ? std::nullopt : std::optional<QChar>(c);
        });
        QStringList vistas;
        onKeyUp(&a, [&vistas](const QKeyEvent &k) { vistas << QKeySequence(k.key()).toString(); });
        for (const QString &paso : script.split(' '))
            enviar(&a, &b, paso);
        QCOMPARE(vistas.join(' '), keyUps);
    }
};

NUBROVEL_TEST(TestKeyUps)
#include "tst_KeyUps.moc"
