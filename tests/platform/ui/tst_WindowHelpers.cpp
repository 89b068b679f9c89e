/*
 * Each slot builds real widgets, mostly children of a local form, drives them with simulated
 * mouse, key and focus events or direct calls, and checks the helper's result; no state passes
 * between slots. Positions and sizes given in twips are turned into pixels at 15 twips per pixel,
 * as the image buttons and the layout table show. Texts held with CR LF breaks go into text boxes
 * and come back with the same breaks. Slots that depend on geometry, hovering or focus show the
 * window and wait for it to be exposed or active before acting.
 */
#include "platform/ui/BoxText.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/DisplayLines.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/Timers.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    void hoverFramesFollowTheMouse()
    {
        QWidget form;
        form.resize(400, 300);
        auto *panel = new QWidget(&form);
        panel->setGeometry(0, 0, 400, 300);
        auto *label = new QLabel("Opciones", panel);
        label->setGeometry(300, 10, 80, 20);
        ImageButtons ImgSel{"ImgSel"};
        // Rectangles are in twips at 15 per pixel: 150 becomes 10 and 900 becomes 60, as the
        // comments give.
        ImgSel.add(0, panel, {150, 150, 900, 900}, "Pacientes - Patients"); // 10, 10, 60 × 60 px
        ImgSel.add(1, panel, {1500, 150, 900, 900}, "Informes - Reports"); // 100, 10
        // addWithoutFrame returns the button, so it can be named in the same statement; this
        // button gets no hover frame, checked below.
        ImgSel.addWithoutFrame(5, panel, {3000, 150, 900, 900}, QString())->setAccessibleName("Especialidad");
        // Registers the panel's own surface, so that hovering it emits backgroundHovered, counted
        // below.
        ImgSel.addBackground(panel);
        QCOMPARE(ImgSel[1]->geometry(), QRect(100, 10, 60, 60));
        QCOMPARE(ImgSel[1]->toolTip(), QString("Informes - Reports"));
        QCOMPARE(ImgSel[5]->accessibleName(), QString("Especialidad"));
        QVERIFY(!ImgSel.frame(5));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QTest::mouseMove(panel, QPoint(40, 40));
        QVERIFY(ImgSel.frame(0)->isVisible());
        QCOMPARE(ImgSel.highlighted(), 0);
        // Straight from one button onto another: the first frame stays.
        QTest::mouseMove(panel, QPoint(130, 40));
        QVERIFY(ImgSel.frame(0)->isVisible());
        QVERIFY(ImgSel.frame(1)->isVisible());
        QCOMPARE(ImgSel.highlighted(), 1);
        // A button without a frame changes nothing; nor does a label on the panel.
        QTest::mouseMove(panel, QPoint(230, 40));
        QTest::mouseMove(panel, QPoint(320, 20));
        QCOMPARE(ImgSel.highlighted(), 1);
        QVERIFY(ImgSel.frame(1)->isVisible());
        // The panel's own surface hides the frame of the button entered last.
        QSignalSpy background(&ImgSel, &ImageButtons::backgroundHovered);
        // The point 150,200 is below every button: only frame 1 hides, and frame 0, left visible
        // by the direct move, stays.
        QTest::mouseMove(panel, QPoint(150, 200));
        QVERIFY(!ImgSel.frame(1)->isVisible());
        QVERIFY(ImgSel.frame(0)->isVisible());
        QCOMPARE(background.size(), 1);

        // A click hides the button's frame before its command runs.
        QTest::mouseMove(panel, QPoint(40, 40));
        bool frameHiddenFirst = false;
        // The handler reads the frame's visibility while clicked is being emitted, so a true
        // result proves the frame was hidden before the command ran.
        connect(&ImgSel, &ImageButtons::clicked, this,
                [&](int i) { frameHiddenFirst = i == 0 && !ImgSel.frame(0)->isVisible(); });
        // The click lands at 30,30, inside the 60 by 60 button.
        QTest::mouseClick(ImgSel[0], Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(frameHiddenFirst);
    }

    void clicksAndDoubleClicksReportTheirIndex()
    {
        QWidget form;
        ImageButtons ImgSel{"ImgSel"};
        ImgSel.add(12, &form, {0, 0, 900, 900}, "Guardar - Save");
        QCOMPARE(ImgSel[12]->objectName(), QString("ImgSel(12)"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy clicks(&ImgSel, &ImageButtons::clicked);
        QSignalSpy doubles(&ImgSel, &ImageButtons::doubleClicked);
        QTest::mouseClick(ImgSel[12], Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 12);
        clicks.clear();
        testsupport::dobleClic(ImgSel[12]);
        QCOMPARE(doubles.size(), 1);
        QCOMPARE(doubles.at(0).at(0).toInt(), 12);
        QCOMPARE(clicks.size(), 1); // the first click of the pair, never a second one

        // A double click whose release never came (a dialog took it) does not swallow
        // the next click.
        clicks.clear();
        QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(5, 5), ImgSel[12]->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ImgSel[12], &doble);
        QTest::mouseClick(ImgSel[12], Qt::LeftButton);
        // The click after that lone event is counted once, so it was not taken as the end of the
        // double click.
        QCOMPARE(clicks.size(), 1);
    }

    void displayLinesOfAWrappedParagraph()
    {
        QWidget form;
        auto *box = new QPlainTextEdit(&form);
        QFont f("MS Sans Serif");
        f.setPointSizeF(8.25);
        box->setFont(f);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A width of 180 px forces the long paragraph to wrap over several rows.
        box->setGeometry(0, 0, 180, 400);
        const QString paragraph = "Amoxicilina 500 mg cada ocho horas durante siete días, después de las comidas, "
                                  "con abundante agua y sin interrumpir el tratamiento.";
        // The final line feed leaves a third, empty block, which still counts as one row.
        box->setPlainText(paragraph + "\nParacetamol\n");

        // Counted while the box has never been shown.
        const QList<DisplayLine> hidden = displayLines(box);
        QVERIFY(hidden.size() >= 5);
        // The rows before the last two, joined with nothing between them, give back the whole
        // paragraph, so wrapping loses no characters, spaces included.
        QCOMPARE(displayLineTexts(box).mid(0, hidden.size() - 2).join(""), paragraph);
        QCOMPARE(displayLineTexts(box).mid(hidden.size() - 2), QStringList({"Paracetamol", ""}));
        // The empty last row starts after the paragraph, its line feed, the 11 letters of
        // Paracetamol and the second line feed: paragraph.size() + 13, with 0 as its second value.
        QCOMPARE(hidden.constLast(), (DisplayLine{int(paragraph.size()) + 13, 0}));

        // The same rows as the box shows.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int shown = 0;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            shown += qMax(1, b.layout()->lineCount());
        QCOMPARE(displayLineCount(box), shown);
        // The rows counted before the form was shown must equal those after, so callers can rely
        // on them before the window appears.
        QCOMPARE(displayLines(box), hidden);
    }

    void sortedListInSpanishOrder()
    {
        SortedList list;
        // Each id is the string's length; only the order is checked here.
        for (const QString &s : QStringList{"oso", "ñandú", "Nube", "nz", "Ácido", "abeto", "acido"})
            list.add(s, s.size());
        // Case and accents are ignored first, an unaccented word comes before its accented twin
        // (acido before Ácido), and ñ sorts as its own letter after n, so nz comes before ñandú.
        QCOMPARE(testsupport::lineas(&list), QStringList({"abeto", "acido", "Ácido", "Nube", "nz", "ñandú", "oso"}));
        // add returns the row it placed the item in: Oído goes after ñandú and before oso, at row
        // 6.
        QCOMPARE(list.add("Oído", 99), 6);
        QCOMPARE(list.id(6), 99);
        QCOMPARE(list.rowOfId(99), 6);
        // A row outside the list gives id 0.
        QCOMPARE(list.id(50), 0);
        QVERIFY(spanishLess("nube", "Ñu"));
        // Case and the accent on Á do not change the key, so both spellings give the same key.
        QCOMPARE(spanishKey("ÁRBOL Ñ"), spanishKey("arbol ñ"));

        // A whole list at once: the same order, each item with its number.
        list.setAll({{"oso", 1}, {"ñandú", 2}, {"Nube", 3}, {"Ácido", 4}, {"acido", 5}});
        QStringList all;
        for (int i = 0; i < list.count(); ++i)
            all << list.text(i) + QString::number(list.id(i));
        QCOMPARE(all, QStringList({"acido5", "Ácido4", "Nube3", "ñandú2", "oso1"}));
    }

    // Lines read straight into the list's storage in their order (as a query ordered by
    // the sort key hands them, some made of parts) keep their order, numbers and texts;
    // a line added later goes to its place among them, and the ticks follow the lines.
    void sortedListTakesLinesInOrder()
    {
        SortedList list;
        list.setCheckable(true);
        ListLines lines;
        lines.reserve(3);
        // A line may be given as bytes or as parts joined with nothing between them; the empty
        // part in the third line adds nothing.
        lines.append(7, QByteArrayView("Álvarez, Ángel"));
        lines.append(3, {"Núñez", ", ", "Eva"});
        lines.append(9, {"Oñate", ", ", "", "Íñigo"});
        // The lines arrive already in the order of the sort key, and setInOrder keeps that order.
        list.setInOrder(std::move(lines));
        // Moving the lines leaves them empty, and they can take new lines afterwards.
        QVERIFY(lines.empty()); // taken whole, and can be filled again
        lines.append(1, QStringLiteral("Otra"));
        QCOMPARE(lines.text(0) + QString::number(lines.id(0)), QString("Otra1"));
        // Row 2 is Oñate at this point; when Ñandú is inserted at row 2, the tick moves with Oñate
        // to row 3, shown by the "+" below.
        list.setChecked(2, true);
        QCOMPARE(list.add("Ñandú, Zoe", 11), 2);
        QStringList all;
        for (int i = 0; i < list.count(); ++i)
            all << list.text(i) + '#' + QString::number(list.id(i)) + (list.isChecked(i) ? "+" : "");
        QCOMPARE(all, QStringList({"Álvarez, Ángel#7", "Núñez, Eva#3", "Ñandú, Zoe#11", "Oñate, Íñigo#9+"}));
        QCOMPARE(list.model()->index(3, 0).data().toString(), QString("Oñate, Íñigo"));
        QCOMPARE(list.rowOfText("Ñandú, Zoe"), 2);
        // Only the whole text matches, so "Ñandú" alone gives -1.
        QCOMPARE(list.rowOfText("Ñandú"), -1);
    }

    // A list of 50,000 lines of multiple selection, driven as the purge panel drives it:
    // every line at once, none, a click on one line, its rows and numbers.
    void idListSelectsInRanges()
    {
        IdList list;
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        list.resize(200, 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        std::vector<IdList::Line> lines;
        // Ids start at 1000, so id 1007 is row 7 and an id such as 7 is not found.
        for (int i = 0; i < 50000; ++i)
            lines.push_back({QString("Línea %1").arg(i), 1000 + i});
        list.setLines(std::move(lines));
        QCOMPARE(list.count(), 50000);
        QCOMPARE(list.text(49999), QString("Línea 49999"));
        QCOMPARE(list.id(49999), 50999);
        QCOMPARE(list.rowOfId(1007), 7);
        QCOMPARE(list.rowOfText("Línea 8"), 8);
        // Rows outside the list give an empty text and id 0.
        QCOMPARE(list.text(50000), QString());
        QCOMPARE(list.id(-1), 0);
        QCOMPARE(list.rowOfId(7), -1);

        list.selectAll();
        QCOMPARE(list.selectedRows().size(), size_t(50000));
        // In multiple selection a click toggles its row, so row 1 leaves the selection and becomes
        // the current row.
        testsupport::clicEnFila(&list, 1); // a click deselects one line
        const std::vector<int> rows = list.selectedRows();
        QCOMPARE(rows.size(), size_t(49999));
        QCOMPARE(rows[0], 0);
        QCOMPARE(rows[1], 2);
        QVERIFY(!list.isSelected(1) && list.isSelected(2));
        QCOMPARE(list.currentRow(), 1);

        list.clearSelection();
        QVERIFY(list.selectedRows().empty());
        list.setCurrentRow(5);
        // With nothing selected, setting the current row selects that row alone.
        QCOMPARE(list.selectedRows(), std::vector<int>({5}));

        QSignalSpy current(&list, &IdList::currentRowChanged);
        list.clear();
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.currentRow(), -1);
        // Clearing the list emits currentRowChanged exactly once, with -1.
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.at(0).at(0).toInt(), -1);
    }

    void dropDownListRefusesATextItDoesNotHold()
    {
        QComboBox CmbDatos;
        CmbDatos.addItems({"Seleccione especialidad...", "Pediatría", "Orientación"});
        // The match ignores case and selects the item at row 1.
        QVERIFY(setListText(&CmbDatos, "pediatría"));
        QCOMPARE(CmbDatos.currentIndex(), 1);
        // A text the list does not hold returns false and keeps the previous selection.
        QVERIFY(!setListText(&CmbDatos, "Vacio"));
        QCOMPARE(CmbDatos.currentText(), QString("Pediatría"));
    }

    // A menu item shows a name as written and gives it back unchanged.
    void menuItemsShowNamesAsWritten()
    {
        QAction item;
        // Qt reads a single & in an action's text as a shortcut mark and && as a literal &, so
        // these names check that setItemName escapes the text and itemName gives back the name as
        // written.
        for (const QString &nombre : {QStringLiteral("ORL & Cirugía"), QStringLiteral("a&&b"), QStringLiteral("&"),
                                      QStringLiteral("Pediatría")}) {
            setItemName(&item, nombre);
            QCOMPARE(item.iconText(), nombre); // the caption without its shortcut marks
            QCOMPARE(itemName(&item), nombre);
        }
    }

    void runningTimerIsNotRestarted()
    {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10000);
        setTimerEnabled(&timer, true);
        QTest::qWait(60);
        const int before = timer.remainingTime();
        // 60 ms after starting, the remaining time is below 10000; enabling the running timer
        // again must not restart it, so the remaining time does not go back up.
        setTimerEnabled(&timer, true);
        QVERIFY(timer.remainingTime() <= before);
        QVERIFY(before < 10000);
        setTimerEnabled(&timer, false);
        QVERIFY(!timer.isActive());
    }

    void editColours()
    {
        QLineEdit box;
        QLabel label;
        setEditColor(&box, true);
        // The helper also applies to a label, not only to editable boxes.
        setEditColor(&label, true);
        QVERIFY(hasEditColor(&box));
        QVERIFY(hasEditColor(&label));
        // The edit colour is the Base role of the palette, 255, 224, 192.
        QCOMPARE(box.palette().color(QPalette::Base), QColor(255, 224, 192));
        setEditColor(&box, false);
        QVERIFY(!hasEditColor(&box));
        // With the edit colour turned off, the box reports white.
        QCOMPARE(boxColor(&box), QColor(Qt::white));
    }

    void controlArrayMembersReportTheirIndex()
    {
        ControlArray<QLineEdit> TxtDatos{"TxtDatos"};
        QLineEdit a, b;
        TxtDatos.add(4, &a);
        TxtDatos.add(56, &b);
        QList<int> changed;
        // on connects the signal of each member and passes that member's index before the signal's
        // own arguments.
        TxtDatos.on(&QLineEdit::textChanged, [&](int index, const QString &) { changed << index; });
        QList<int> events;
        TxtDatos.onEvent([&](int index, QEvent *e) {
            if (e->type() == QEvent::User)
                events << index;
            // Returning true consumes the event; only User events are recorded and consumed.
            return e->type() == QEvent::User;
        });
        b.setText("15/03/2012");
        a.setText("12");
        QEvent usuario(QEvent::User);
        QCoreApplication::sendEvent(&b, &usuario);
        // The indexes come in the order the texts changed: b, at 56, first.
        QCOMPARE(changed, QList<int>({56, 4}));
        QCOMPARE(events, QList<int>({56}));
        QCOMPARE(TxtDatos[56], &b);
        // An index with no member gives nullptr.
        QCOMPARE(TxtDatos[5], nullptr);
        QCOMPARE(TxtDatos.indexOf(&a), 4);
        QList<int> order;
        // Iteration yields index and member pairs, here 4 then 56.
        for (const auto &[i, box] : TxtDatos)
            order << i;
        QCOMPARE(order, QList<int>({4, 56}));

        // The array names its members as the window's code calls them.
        QCOMPARE(b.objectName(), QString("TxtDatos(56)"));
    }

    void textBoxHabits()
    {
        QDialog dlg;
        auto *buscar = new QLineEdit("García", &dlg);
        auto *otro = new QLineEdit(&dlg);
        otro->move(0, 40);
        auto *ok = new QPushButton("Aceptar", &dlg);
        ok->move(0, 80);
        ok->setDefault(true);
        bool defaultPressed = false;
        connect(ok, &QPushButton::clicked, this, [&] { defaultPressed = true; });
        int searches = 0;
        selectAllOnFocus(buscar);
        onEnter(buscar, [&] { ++searches; });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        otro->setFocus();
        // Focus moves away and the text is deselected first, so the selection seen after focusing
        // again comes from the helper.
        buscar->deselect();
        buscar->setFocus();
        QCOMPARE(buscar->selectedText(), QString("García"));
        // Both Return and Enter run the handler, and neither reaches the default button, checked
        // below.
        QTest::keyClick(buscar, Qt::Key_Return);
        QTest::keyClick(buscar, Qt::Key_Enter);
        QCOMPARE(searches, 2);
        QVERIFY(!defaultPressed);
    }

    void picturesAreReadByContent()
    {
        QTemporaryDir dir;
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        // The file has a .nvl name but JPEG content; loading must go by the content.
        QImageWriter writer(dir.filePath("fpaciente.nvl"), "jpeg");
        QVERIFY(writer.write(img));
        QCOMPARE(loadPicture(dir.filePath("fpaciente.nvl")).size(), QSize(40, 30));

        QFile text(dir.filePath("roto.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no es una imagen");
        text.close();
        QVERIFY(loadPicture(dir.filePath("roto.jpg")).isNull());
        QVERIFY(loadPicture(dir.filePath("no-existe.jpg")).isNull());
        // A folder path gives a null image, like a broken or missing file.
        QVERIFY(loadPicture(dir.path()).isNull());

        // The windows' own pictures, by name, in the folder "Imagenes" of the program folder.
        QVERIFY(QDir(dir.path()).mkpath("Imagenes/Pacientes"));
        QVERIFY(img.save(dir.filePath("Imagenes/Pacientes/volver.png")));
        // The program folder is passed with its trailing slash, and each picture name is relative
        // to its Imagenes folder.
        const QString rutaApp = dir.path() + '/';
        QCOMPARE(windowPicture(rutaApp, "Pacientes/volver.png").size(), QSize(40, 30));
        QCOMPARE(windowPixmap(rutaApp, "Pacientes/volver.png").size(), QSize(40, 30));
        QVERIFY(windowPicture(rutaApp, "fcatalogo.png").isNull());

        // The cache decodes a file once while it is unchanged, and again once it changes.
        PictureCache cache(2);
        const QImage primera = cache.load(dir.filePath("fpaciente.nvl"));
        // The same cacheKey shows the cached image was returned rather than decoded again.
        QCOMPARE(cache.load(dir.filePath("fpaciente.nvl")).cacheKey(), primera.cacheKey());
        QImage mayor(60, 30, QImage::Format_RGB32);
        mayor.fill(Qt::blue);
        // The file is rewritten as a PNG of another size, so the next load must give the new 60 by
        // 30 picture.
        QVERIFY(mayor.save(dir.filePath("fpaciente.nvl"), "png"));
        QCOMPARE(cache.load(dir.filePath("fpaciente.nvl")).size(), QSize(60, 30));
        QVERIFY(cache.load(dir.filePath("roto.jpg")).isNull());
        QVERIFY(QFile::remove(dir.filePath("fpaciente.nvl")));
        // Once the file is gone the cache gives a null image, not the copy it held.
        QVERIFY(cache.load(dir.filePath("fpaciente.nvl")).isNull());
    }

    void boxTextsKeepCrLf()
    {
        QWidget w;
        auto *plain = new QPlainTextEdit(&w);
        // The no-break space must survive, as must the empty line and the final CR LF.
        const QString guardado = QStringLiteral("Línea 1\r\n\r\nLínea\u00A03\r\n");
        QVERIFY(setBoxText(plain, guardado));
        // Four blocks: "Línea 1", the empty line, the third line and the empty block after the
        // final CR LF.
        QCOMPARE(plain->document()->blockCount(), 4);
        QCOMPARE(boxText(plain), guardado);
        setBoxText(plain, QStringLiteral("a\rb\nc"));
        // A lone carriage return and a lone line feed both come back as CR LF.
        QCOMPARE(boxText(plain), QStringLiteral("a\r\nb\r\nc"));
        QCOMPARE(fromBoxText(QStringLiteral("x\r\ny\nz")), QStringLiteral("x\r\ny\r\nz"));

        auto *line = new QLineEdit(&w);
        setBoxText(line, QStringLiteral("Ana"));
        QCOMPARE(boxText(line), QStringLiteral("Ana"));

        auto *lista = new QComboBox(&w);
        lista->addItems({"Seleccione uno...", "Padre", "Madre"});
        // On a non-editable list the text must match an item, ignoring case; the item's own
        // spelling is what boxText gives back.
        QVERIFY(setBoxText(lista, QStringLiteral("madre")));
        QCOMPARE(boxText(lista), QStringLiteral("Madre"));
        // A text not in the list returns false and leaves "Madre" selected.
        QVERIFY(!setBoxText(lista, QStringLiteral("Vecino")));
        QCOMPARE(boxText(lista), QStringLiteral("Madre"));
        auto *editable = new QComboBox(&w);
        editable->setEditable(true);
        editable->addItems({"N", "Escasa"});
        // An editable list takes any text, even one that is not among its items.
        QVERIFY(setBoxText(editable, QStringLiteral("Mucha")));
        QCOMPARE(boxText(editable), QStringLiteral("Mucha"));
    }

    void layoutTables()
    {
        // Each entry holds a control name, its index (kNoIndex for a control without one) and its
        // left, top, width and height in twips.
        const Layout hoja = {
            {"PicReloj", Layout::kNoIndex, 12000, 60, 2280, 510},
            {"LblDatos", 85, 2520, 6240, 1095, 195},
        };
        QWidget w;
        hoja.place(&w, "PicReloj");
        // 12000, 60, 2280 and 510 twips divided by 15 give 800, 4, 152 and 34 px.
        QCOMPARE(w.geometry(), QRect(800, 4, 152, 34));
        QCOMPARE(hoja.at("LblDatos", 85).top, 6240);
        // The same name with another index is not found.
        QVERIFY(!hoja.find("LblDatos", 84));
        QCOMPARE(twips::toPx(2280), 152);
        // fromPx gives a floating value: 34 × 15 = 510.0.
        QCOMPARE(twips::fromPx(34), 510.0);
    }
};

NUBROVEL_TEST(TestWindowHelpers)
#include "tst_WindowHelpers.moc"
