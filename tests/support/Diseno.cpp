/*
 * Checks a built window's layout by walking its widget tree from the window down. At each holder
 * it takes the direct child widgets, leaving out separate windows and HoverFrame outlines. Each
 * child must fit inside its holder's rectangle, and no two children of one holder may intersect,
 * unless a declared overlap matches the pair. The walk goes into every child that is not a
 * composite widget. Each declaration that matches at least once is marked used; afterwards the
 * ones never used are reported along with the faults, and comprobarDiseno() puts the whole list
 * into one test failure.
 */
#include "support/Diseno.h"

#include "platform/ui/ImageButtons.h"
#include "support/Fallo.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>
#include <vector>

namespace testsupport {

namespace {

// "*" stands for any control, never for the holder a control reaches out of;
// "TxtDatos(*)" for every member of an array.
bool coincide(const QString &patron, const QString &nombre, bool comodin)
{
    // Only the overlap check passes true; the containment check passes false, so there "*" matches
    // neither the control nor its holder, and both must be named.
    if (patron == QLatin1String("*"))
        return comodin;
    if (!patron.endsWith(QLatin1String("(*)")))
        return nombre == patron;
    // The array name is the pattern without its three-character "(*)" tail: "TxtDatos(*)" matches
    // "TxtDatos(3)" but not "TxtDatos" itself or "TxtDatos(x)".
    static const QRegularExpression miembro(QStringLiteral(R"(^(\w+)\(\d+\)$)"));
    const QRegularExpressionMatch m = miembro.match(nombre);
    return m.hasMatch() && m.captured(1) == patron.chopped(3);
}

bool alguno(const QStringList &patrones, const QString &nombre, bool comodin)
{
    for (const QString &p : patrones) {
        if (coincide(p, nombre, comodin))
            return true;
    }
    return false;
}

QString nombre(const QWidget *w)
{
    // An unnamed widget shows up as its class in angle brackets, such as "<QLabel>", and that text
    // is also what declared patterns are matched against.
    return w->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(w->metaObject()->className()))
                                     : w->objectName();
}

QString lugar(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Widgets made of inner widgets of their own, which are not the window's controls.
bool compuesto(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QCalendarWidget *>(w)
           || qobject_cast<const QLineEdit *>(w);
}

class Comprobacion {
public:
    // One used flag per declaration, all false at the start.
    explicit Comprobacion(const QList<Solape> &permitidos) : permitidos_(permitidos), usados_(permitidos.size()) { }

    // `ruta` is the chain of holders above `soporte`, each followed by "/", and it prefixes every
    // fault found here.
    void recorrer(const QWidget &soporte, const QString &ruta)
    {
        QList<const QWidget *> controles;
        for (const QWidget *c : soporte.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!c->isWindow() && !dynamic_cast<const HoverFrame *>(c))
                controles << c;
        }
        for (const QWidget *c : controles) {
            // A child's geometry is in its holder's coordinates, so it is compared with a
            // rectangle at the origin. For example, in a 100x50 holder a child at 90,10 of size
            // 20x10 ends at x 110 and is reported.
            if (!QRect(QPoint(0, 0), soporte.size()).contains(c->geometry()) && !permitido(*c, soporte, false))
                faltas_ << QStringLiteral("%1%2 (%3) reaches outside %4 (%5x%6)")
                               .arg(ruta, nombre(c), lugar(c->geometry()), nombre(&soporte))
                               .arg(soporte.width())
                               .arg(soporte.height());
            // A composite's inner widgets are never walked, whether or not the composite itself
            // passes.
            if (!compuesto(c))
                recorrer(*c, ruta + nombre(c) + QLatin1Char('/'));
        }
        // Each unordered pair of siblings is tested once, so n controls give n(n-1)/2 tests.
        // Hidden controls are included.
        for (int i = 0; i < controles.size(); ++i) {
            for (int j = i + 1; j < controles.size(); ++j) {
                const QWidget &a = *controles[i];
                const QWidget &b = *controles[j];
                if (a.geometry().intersects(b.geometry()) && !permitido(a, b, true))
                    faltas_ << QStringLiteral("%1%2 (%3) overlaps %4 (%5)")
                                   .arg(ruta, nombre(&a), lugar(a.geometry()), nombre(&b), lugar(b.geometry()));
            }
        }
    }

    QStringList faltas() const
    {
        QStringList todas = faltas_;
        for (int i = 0; i < permitidos_.size(); ++i) {
            if (!usados_[i])
                todas << QStringLiteral("declared but no longer there: %1 / %2 (%3)")
                             .arg(permitidos_[i].unos.join(','), permitidos_[i].otros.join(','), permitidos_[i].motivo);
        }
        return todas;
    }

private:
    // Both orders are tried, so a declaration's two sides are interchangeable. The loop does not
    // stop at the first match, so every matching declaration is marked used.
    bool permitido(const QWidget &a, const QWidget &b, bool comodin)
    {
        bool si = false;
        for (int i = 0; i < permitidos_.size(); ++i) {
            const Solape &s = permitidos_[i];
            if ((alguno(s.unos, nombre(&a), comodin) && alguno(s.otros, nombre(&b), comodin))
                || (alguno(s.unos, nombre(&b), comodin) && alguno(s.otros, nombre(&a), comodin))) {
                usados_[i] = true;
                si = true;
            }
        }
        return si;
    }

    // A reference: the declarations must outlive the check, as they do inside faltasDeDiseno().
    const QList<Solape> &permitidos_;
    std::vector<bool> usados_;
    QStringList faltas_;
};

} // namespace

QStringList faltasDeDiseno(const QWidget &ventana, const QList<Solape> &permitidos)
{
    Comprobacion c(permitidos);
    // The window's own children start with an empty path.
    c.recorrer(ventana, QString());
    return c.faltas();
}

void comprobarDiseno(const QWidget &ventana, const QList<Solape> &permitidos)
{
    const QStringList faltas = faltasDeDiseno(ventana, permitidos);
    // All faults go into a single failure, one per indented line.
    if (!faltas.isEmpty())
        failTest(QStringLiteral("The layout of %1:\n  %2").arg(nombre(&ventana), faltas.join(QStringLiteral("\n  "))));
}

} // namespace testsupport
