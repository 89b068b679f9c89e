#include "app/frmDirTree.h"
#include "core/ElegirCarpeta.h"
#include "support/Diseno.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QtTest>

using testsupport::TempApp;

namespace {

// A folder tree on disk: Cartas, Copias/2012, Copias/2013, .oculta and a file.
struct Carpetas {
    QTemporaryDir dir;
    Carpetas()
    {
        for (const char *c : {"Cartas", "Copias/2012", "Copias/2013", ".oculta"})
            QDir(dir.path()).mkpath(c);
        QFile f(dir.filePath("nota.txt"));
        f.open(QIODevice::WriteOnly);
    }
    QString ruta(const QString &rel) const { return dir.filePath(rel); }
};

QStringList textos(const QAbstractItemModel &m, const QModelIndex &parent)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(parent); ++i)
        out << m.index(i, 0, parent).data().toString();
    return out;
}

// A picker shown on one top folder, its folders loaded.
struct Picker {
    TempApp t;
    Carpetas c;
    frmDirTree w{t.app()};
    QAbstractItemModelTester tester{&w.arbol(), QAbstractItemModelTester::FailureReportingMode::QtTest};

    Picker()
    {
        w.CargarArbol({{"Prueba", c.dir.path()}});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.arbol().rowCount(w.arbol().raiz(0)), 2);
    }

    QModelIndex nodo(const QString &rel) { return w.arbol().buscar(c.ruta(rel)); }

    void click(const QModelIndex &node)
    {
        w.tvwDirTree->scrollTo(node);
        const QRect r = w.tvwDirTree->visualRect(node);
        QVERIFY(r.isValid());
        QTest::mouseClick(w.tvwDirTree->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

class TestFrmDirTree : public QObject {
    Q_OBJECT
private slots:
    // The tree shows the home folder, "/" and the mounted volumes at the top.
    void defaultRoots()
    {
        const QList<RaizCarpetas> raices = RaicesPredeterminadas();
        QVERIFY(raices.size() >= 2);
        QCOMPARE(raices[0].ruta, QDir::homePath());
        QCOMPARE(raices[1].ruta, QString("/"));
        TempApp t;
        frmDirTree w(t.app());
        QCOMPARE(w.windowTitle(), QString("Seleccione carpeta..."));
        QCOMPARE(w.width(), 254);
        QCOMPARE(w.arbol().ruta(w.arbol().raiz(1)), QString("/"));
        QCOMPARE(w.carpetaMostrada(), QString());
    }

    void visibleVolumes_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("visible");
        QTest::newRow("memory stick") << "/media/ana/USB"
                                      << "/dev/sdb1"
                                      << "vfat" << true;
        QTest::newRow("removable under /run/media") << "/run/media/ana/DISCO"
                                                    << "/dev/sdc1"
                                                    << "exfat" << true;
        QTest::newRow("second disk") << "/datos"
                                     << "/dev/nvme0n1p3"
                                     << "ext4" << true;
        QTest::newRow("network share") << "/mnt/consulta"
                                       << "//servidor/consulta"
                                       << "cifs" << true;
        QTest::newRow("root") << "/"
                              << "/dev/sda1"
                              << "ext4" << false;
        QTest::newRow("boot") << "/boot/efi"
                              << "/dev/sda1"
                              << "vfat" << false;
        QTest::newRow("snap") << "/snap/core/1"
                              << "/dev/loop3"
                              << "squashfs" << false;
        QTest::newRow("loop elsewhere") << "/opt/imagen"
                                        << "/dev/loop4"
                                        << "iso9660" << false;
        QTest::newRow("runtime") << "/run/user/1000"
                                 << "tmpfs"
                                 << "tmpfs" << false;
        QTest::newRow("proc") << "/proc"
                              << "proc"
                              << "proc" << false;
    }

    void visibleVolumes()
    {
        QFETCH(QString, root);
        QFETCH(QString, device);
        QFETCH(QString, type);
        QFETCH(bool, visible);
        QCOMPARE(VolumenVisible(root, device, type), visible);
    }

    // Only folders, hidden ones left out, sorted; a folder shows that it can be opened,
    // and its sub-folders come when it is expanded.
    void foldersLoadedLazily()
    {
        Picker p;
        ArbolCarpetas &arbol = p.w.arbol();
        QCOMPARE(textos(arbol, arbol.raiz(0)), (QStringList{"Cartas", "Copias"}));
        QCOMPARE(arbol.raiz(0).data().toString(), QString("Prueba"));
        const QModelIndex copias = arbol.index(1, 0, arbol.raiz(0));
        QCOMPARE(arbol.ruta(copias), p.c.ruta("Copias"));
        QVERIFY(arbol.hasChildren(copias));
        p.w.tvwDirTree->expand(copias);
        QTRY_COMPARE(textos(arbol, copias), (QStringList{"2012", "2013"}));
        QCOMPARE(arbol.ruta(arbol.index(1, 0, copias)), p.c.ruta("Copias/2013"));
        QCOMPARE(arbol.parent(arbol.index(1, 0, copias)), copias);
    }

    // Every node, top folders too, shows the desktop's folder or drive icon.
    void nodesShowTheDesktopsIcons()
    {
        Picker p;
        ArbolCarpetas &arbol = p.w.arbol();
        const QModelIndex copias = p.nodo("Copias");
        p.w.tvwDirTree->expand(copias);
        QTRY_COMPARE(arbol.rowCount(copias), 2);
        for (const QModelIndex &nodo : {arbol.raiz(0), p.nodo("Cartas"), copias, p.nodo("Copias/2012")})
            QVERIFY2(!qvariant_cast<QIcon>(nodo.data(Qt::DecorationRole)).isNull(), qPrintable(arbol.ruta(nodo)));
        // A folder's icon is the style's folder icon where the desktop has no theme of its own.
        if (QIcon::themeName().isEmpty() || !QIcon::hasThemeIcon(QStringLiteral("folder"))) {
            const QIcon carpeta = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
            QCOMPARE(qvariant_cast<QIcon>(p.nodo("Cartas").data(Qt::DecorationRole)).pixmap(16).toImage(),
                     carpeta.pixmap(16).toImage());
        }
    }

    // At opening no folder is current or selected, even once the tree has the focus:
    // nothing is chosen until the user picks a folder.
    void nothingChosenAtOpening()
    {
        TempApp t;
        frmDirTree w{t.app()};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        w.tvwDirTree->setFocus(Qt::TabFocusReason);
        QVERIFY(w.tvwDirTree->hasFocus());
        QVERIFY(!w.tvwDirTree->currentIndex().isValid());
        QVERIFY(w.tvwDirTree->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(w.carpetaMostrada(), QString());
    }

    // A click makes a folder the chosen one; confirming hands its real path back,
    // without the label's leading line break.
    void confirm()
    {
        Picker p;
        p.click(p.nodo("Cartas"));
        QCOMPARE(p.w.carpetaElegida(), QString());
        QCOMPARE(p.w.carpetaMostrada(), p.c.ruta("Cartas"));
        QVERIFY(p.w.lblPath->text().startsWith('\n') || p.w.lblPath->text() == p.c.ruta("Cartas"));
        QTest::mouseClick(p.w.cmdOK, Qt::LeftButton);
        QCOMPARE(p.w.result(), int(QDialog::Accepted));
        QCOMPARE(p.w.carpetaElegida(), p.c.ruta("Cartas"));
    }

    // Expanding a folder leaves the choice alone; collapsing one chooses it.
    void expandAndCollapse()
    {
        Picker p;
        p.click(p.nodo("Cartas"));
        const QModelIndex copias = p.nodo("Copias");
        p.w.tvwDirTree->expand(copias);
        QCOMPARE(p.w.carpetaMostrada(), p.c.ruta("Cartas"));
        p.w.tvwDirTree->collapse(copias);
        QCOMPARE(p.w.carpetaMostrada(), p.c.ruta("Copias"));
        p.w.tvwDirTree->collapse(p.w.arbol().raiz(0));
        QCOMPARE(p.w.carpetaMostrada(), p.c.dir.path());
    }

    // Confirming with nothing chosen says so and keeps the window open; Cancel and the
    // close box hand no folder back, whatever was clicked.
    void confirmWithNothingAndCancel()
    {
        Picker p;
        p.t.dialogs().expectMessage("Seleccione la carpeta destino", "No ha seleccionado ninguna carpeta.");
        QTest::mouseClick(p.w.cmdOK, Qt::LeftButton);
        QVERIFY(p.w.isVisible());
        QCOMPARE(p.w.carpetaElegida(), QString());

        p.click(p.nodo("Cartas"));
        QTest::mouseClick(p.w.cmdCancel, Qt::LeftButton);
        QCOMPARE(p.w.result(), int(QDialog::Rejected));
        QVERIFY(!p.w.isVisible());
        QCOMPARE(p.w.carpetaElegida(), QString());

        p.w.show();
        p.click(p.nodo("Copias"));
        QTest::keyClick(&p.w, Qt::Key_Escape);
        QVERIFY(!p.w.isVisible());
        QCOMPARE(p.w.carpetaElegida(), QString());
    }

    // The keyboard moves the choice as the mouse does.
    void layout()
    {
        Picker p;
        testsupport::comprobarDiseno(p.w, {});
    }

    void keyboardSelection()
    {
        Picker p;
        p.click(p.nodo("Cartas"));
        QTest::keyClick(p.w.tvwDirTree, Qt::Key_Down);
        QCOMPARE(p.w.carpetaMostrada(), p.c.ruta("Copias"));
    }

    // How callers ask: they say what must remain on a cancel.
    void elegirCarpeta()
    {
        TempApp t;
        t.dialogs().expectFolder(std::nullopt).expectFolder(QString("/media/ana/USB"));
        QCOMPARE(ElegirCarpeta(t.app(), "Ninguna"), QString("Ninguna"));
        QCOMPARE(ElegirCarpeta(t.app(), QString()), QString("/media/ana/USB"));
    }
};

NUBROVEL_TEST(TestFrmDirTree)
#include "tst_frmDirTree.moc"
