/*
 * Looks at windows as a user meets them and gathers each fault as a line of text, so that one run
 * can tell them together. mirar checks a window, saves its picture and tabs through it; mirarModal
 * and mirarPanel then try to leave it with Escape through probarEscape. The looks also note names
 * in sets, which sinMirar compares with the forms found in the sources, so it belongs after the
 * last look. The free functions supply test rows and long texts, tied together by the row name
 * that Una_Palabra reads.
 */
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/clsMensaje.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

namespace qxtest {

namespace {

// Keeps an Escape key that comes to a dialog or panel itself, so it stays open: no control on the
// way from the focus took the key.
class EscapeLlega : public QObject {
public:
    // A filter on the application sees an event before its receiver does. A key that a control
    // ignores is sent on to its parent, so it shows up here with the zone as receiver only when
    // nothing below took it. The filter works for as long as this object lives.
    explicit EscapeLlega(QWidget *zona) : m_zona(zona) { qApp->installEventFilter(this); }
    ~EscapeLlega() override { qApp->removeEventFilter(this); }
    bool llego = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_zona && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            llego = true;
            // Stops the key here, before the zone can close on it.
            return true;
        }
        return false;
    }

private:
    QWidget *m_zona;
};

bool Es_Caja(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w);
}

// Whether a box's whole text is selected, or it holds none.
bool Todo_Seleccionado(const QWidget *w)
{
    // Holds for an empty box too: both texts are empty.
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->selectedText() == e->text();
    // Stays null for any other kind of widget, such as a combo box, which then counts as selected.
    QTextCursor c;
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        c = p->textCursor();
    else if (auto *t = qobject_cast<const QTextEdit *>(w))
        c = t->textCursor();
    // characterCount includes the final paragraph mark: "abc" counts 4, and selected whole it runs
    // from 0 to 3.
    return c.isNull() || c.document()->isEmpty()
           || (c.selectionStart() == 0 && c.selectionEnd() == c.document()->characterCount() - 1);
}

// A control of a dialog or panel a person can put the focus on: a box, or a named button (the
// cancel button when it has one).
QWidget *Control(QWidget *zona, bool caja, QWidget *cancelar)
{
    // Qt::StrongFocus and Qt::WheelFocus contain the ClickFocus bit, so they pass; a control that
    // takes the focus by Tab alone does not.
    const auto alcanzable = [zona](QWidget *w) {
        if (w->window() != zona->window() || !zona->isAncestorOf(w) || !w->isEnabled()
            || !(w->focusPolicy() & Qt::ClickFocus) || !Usuario::Inalcanzable(w).isEmpty())
            return false;
        // Escape in a cell's editor normally ends the editing of the cell, so it would tell
        // nothing about the dialog.
        for (QWidget *p = w->parentWidget(); p && p != zona; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView *>(p))
                return false; // a cell's editor
        return true;
    };
    // The control that already has the focus is preferred, then the cancel button, then the first
    // that fits among the children. Null when there is none, and probarEscape skips that turn.
    QWidget *foco = QApplication::focusWidget();
    if (foco && alcanzable(foco) && (caja ? Es_Caja(foco) : qobject_cast<QPushButton *>(foco) != nullptr))
        return foco;
    if (!caja && cancelar && alcanzable(cancelar))
        return cancelar;
    // A button needs an object name because probarEscape puts the focus on it by name.
    for (QWidget *w : zona->findChildren<QWidget *>())
        if ((caja ? Es_Caja(w) : qobject_cast<QPushButton *>(w) && !w->objectName().isEmpty()) && alcanzable(w))
            return w;
    return nullptr;
}

} // namespace

void Revision::mirar(QWidget *ventana, const QString &pantalla, Orden orden)
{
    // A layout done posts the requests of its containers' layouts: the screen as it stands once
    // they are all done.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (const QString &f : layoutFaults(ventana))
        m_fallos << pantalla + QStringLiteral(": ") + f;
    if (MensajesPrueba::activo()) {
        const QStringList fuera = MensajesPrueba::malColocados();
        // Starts where the last look ended, so a message box is told once: after 3 seen, a list of
        // 5 adds those at 3 and 4. This counts on the list only growing between looks.
        for (qsizetype i = m_mensajesVistos; i < fuera.size(); ++i)
            m_fallos << pantalla + QStringLiteral(": message box ") + fuera[i];
        m_mensajesVistos = int(fuera.size());
    }
    // A box that selects on entry and holds the focus as it was entered shows its text selected:
    // typing replaces it, and so does typing after the first click.
    if (QWidget *foco = QApplication::focusWidget(); foco && foco->window() == ventana->window()) {
        if (Campos::Como_Al_Entrar(foco) && !Todo_Seleccionado(foco))
            m_fallos << pantalla + QStringLiteral(": the box %1 has the focus as it opens, its text not selected whole")
                                       .arg(foco->objectName());
    }
    // Only the first word names the form: "FrmX second tab" counts as "FrmX", so several looks at
    // one form share an entry.
    m_vistas << pantalla.section(u' ', 0, 0);
    if (ventana->isModal())
        m_modales << pantalla.section(u' ', 0, 0);
    // The picture comes before the tabbing, which moves the focus. QVERIFY returns from mirar when
    // the picture cannot be saved, and the tab order is then not looked at.
    if (!m_programa.isEmpty())
        QVERIFY(saveScreenshot(ventana, QStringLiteral("%1-%2-%3%4").arg(m_programa, pantalla, Sufijo(m_letra),
                                                                             Una_Palabra() ? QStringLiteral("-una-palabra") : QString())
                                            .replace(u' ', u'-')));
    this->orden(ventana, pantalla, orden);
}

void Revision::mirarDialogo(QDialog *dialogo, const QString &pantalla, Orden orden)
{
    // show() returns at once, unlike exec(), so the dialog can be looked at from here.
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    mirar(dialogo, pantalla, orden);
    dialogo->hide();
}

void Revision::orden(QWidget *ventana, const QString &pantalla, Orden orden)
{
    if (orden == Orden::No)
        return;
    QApplication::processEvents();
    // Looked up by the screen's full name, not its first word: two screens of one form can have
    // different orders.
    const auto propio = m_propios.constFind(pantalla);
    const bool conPropio = propio != m_propios.constEnd();
    // Messages from this index on were raised by the tabbing itself; earlier ones belong to other
    // steps.
    const qsizetype antes = MensajesPrueba::activo() ? MensajesPrueba::mostrados().size() : 0;
    const QStringList fallos = OrdenTab::Fallos(ventana, conPropio ? *propio : QStringList(), orden == Orden::Al_Abrir);
    for (const QString &f : fallos)
        m_fallos << pantalla + QStringLiteral(": ") + f;
    if (MensajesPrueba::activo()) {
        const QList<MensajesPrueba::Mostrado> &mostrados = MensajesPrueba::mostrados();
        for (qsizetype i = antes; i < mostrados.size(); ++i)
            m_fallos << pantalla + QStringLiteral(": tabbing through it shows the message \"%1\"").arg(mostrados[i].texto);
    }
    // The form is noted by its first word, its own order by the full name, the key of m_propios.
    // sinMirar looks them up in the same way.
    m_tabuladas << pantalla.section(u' ', 0, 0);
    if (conPropio)
        m_propiosTabulados << pantalla;
}

// Presses Escape up to three times: from a box and from a button with the key held back from the
// zone, so that it stays open for the next try, and last with nothing holding it, when it must
// leave. If a turn leaves the zone early, that is enough.
bool Revision::probarEscape(QWidget *zona, const QString &pantalla, const QString &cancelar)
{
    // Leaving may delete the zone or its button; a QPointer then turns null, where a plain pointer
    // would dangle.
    QPointer<QWidget> z(zona);
    QPointer<QWidget> boton = cancelar.isEmpty() ? nullptr : Usuario(zona->window()).w(cancelar);
    // A button outside the zone does not belong to it and is left out; only the zone's visibility
    // then tells whether it was left.
    if (boton && !zona->isAncestorOf(boton))
        boton = nullptr;
    // Left: the dialog or panel hidden, or its cancel button no longer offered.
    const auto dejado = [&] { return !z || !z->isVisible() || (boton && (!boton->isVisible() || !boton->isEnabled())); };
    const QString nombre = pantalla + QStringLiteral(": ");
    for (bool caja : {true, false}) {
        QWidget *control = Control(zona, caja, boton);
        if (!control)
            continue;
        // A box is clicked as a user would, but a click on a button would press it, so a button
        // only gets the focus.
        if (QApplication::focusWidget() != control) {
            Usuario u(zona->window());
            if (caja)
                u.click(control);
            else
                u.enfocar(control->objectName());
        }
        if (QApplication::focusWidget() != control) {
            m_fallos << nombre + QStringLiteral("the focus does not go to ") + control->objectName();
            continue;
        }
        // Lives for one turn of the loop, so the filter is gone before the last Escape below.
        EscapeLlega escape(zona);
        Usuario::escape();
        if (dejado())
            return true; // something on the way left it
        if (!escape.llego)
            m_fallos << nombre + QStringLiteral("Escape in %1 does not come to it").arg(control->objectName());
    }
    Usuario::escape();
    if (dejado())
        return true;
    m_fallos << nombre + QStringLiteral("Escape does not leave it");
    return false;
}

void Revision::mirarModal(QWidget *dialogo, const QString &pantalla, const QString &cancelar, Orden orden)
{
    mirar(dialogo, pantalla, orden);
    QPointer<QWidget> d(dialogo);
    Usuario(dialogo).activar();
    probarEscape(dialogo, pantalla, cancelar);
    // The answer of probarEscape is not needed, as it has noted its own faults. A dialog still on
    // screen is left through Dejar, and any text that returns is one more fault; otherwise the
    // dialog counts as left.
    const QString queda = d && d->isVisible() ? Dejar(dialogo, cancelar) : QString();
    if (!queda.isEmpty())
        m_fallos << pantalla + QStringLiteral(": ") + queda;
    else
        m_dejados << pantalla.section(u' ', 0, 0);
}

void Revision::mirarPanel(QWidget *ventana, const QString &panel, const QString &pantalla, const QString &cancelar,
                          Orden orden)
{
    mirar(ventana, pantalla, orden);
    QWidget *zona = Usuario(ventana).w(panel);
    QVERIFY2(zona && zona->isVisible(), qPrintable(pantalla + QStringLiteral(": no panel ") + panel));
    // Cancel is clicked only when Escape failed, so that the test can go on with the panel closed;
    // the fault is already noted.
    if (!probarEscape(zona, pantalla, cancelar))
        Usuario(ventana).click(cancelar);
}

QStringList Revision::sinMirar(const QStringList &carpetas, const QStringList &ademas) const
{
    // A form is a class of that name, or a window or dialog given that object name.
    static const QRegularExpression clase(QStringLiteral("^class ((?:Frm|MDI)[A-Za-z0-9]+)\\b[^;]*$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression nombre(QStringLiteral("\"((?:Frm|MDI)[A-Za-z0-9]+)\""));
    // A set, as the same form usually turns up in both its header and its source.
    QSet<QString> formas(ademas.cbegin(), ademas.cend());
    const QString raiz = qEnvironmentVariable("QX_SOURCE_DIR");
    for (const QString &carpeta : carpetas) {
        QDirIterator it(raiz + u'/' + carpeta, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            // Test and bench sources may name forms as well; a name found only there is not asked
            // for.
            if (ruta.contains(QLatin1String("/tests/")) || ruta.contains(QLatin1String("/bench/")))
                continue;
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            for (const QRegularExpression *re : {&clase, &nombre})
                for (auto m = re->globalMatch(texto); m.hasNext();)
                    formas << m.next().captured(1);
        }
    }
    QStringList faltan;
    for (const QString &f : std::as_const(formas))
        if (!m_vistas.contains(f))
            faltan << f;
    for (const QString &f : m_vistas)
        if (!m_tabuladas.contains(f))
            faltan << f + QStringLiteral(" not tabbed");
    // Goes by the names given to the constructor, so an own order whose screen name is never
    // looked at, a misspelt one included, is told here.
    for (auto p = m_propios.cbegin(); p != m_propios.cend(); ++p)
        if (!m_propiosTabulados.contains(p.key()))
            faltan << p.key() + QStringLiteral(" own order not tabbed");
    for (const QString &d : m_modales)
        if (!m_dejados.contains(d))
            faltan << d + QStringLiteral(" not left");
    // Hash sets have no fixed order; sorting makes the list come out the same in each run.
    faltan.sort();
    return faltan;
}

QString Revision::informe() const
{
    // The faults are written before the sentence is returned, so that "listed above" holds where
    // the caller prints it.
    for (const QString &f : m_fallos)
        qWarning().noquote() << f;
    return QStringLiteral("%1 faults of layout, Escape or tab order, listed above").arg(m_fallos.size());
}

void Idiomas()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("castellano") << QStringLiteral("C");
    QTest::newRow("euskera") << QStringLiteral("E");
}

void Idiomas_Y_Textos()
{
    QTest::addColumn<QString>("letra");
    // The ending, blank included, is what Una_Palabra looks for in the row's name; the two must
    // change together.
    for (const char *forma : {"", " una-palabra"}) {
        QTest::newRow(qPrintable(QStringLiteral("castellano") + QLatin1String(forma))) << QStringLiteral("C");
        QTest::newRow(qPrintable(QStringLiteral("euskera") + QLatin1String(forma))) << QStringLiteral("E");
    }
}

void Filas_Foco_Al_Abrir(const QStringList &pantallas, const QString &guardado, const QString &nuevo,
                         const std::function<bool(int)> &sinNuevo)
{
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<bool>("nuevo");
    QTest::addColumn<int>("lugar");
    for (int i = 0; i < pantallas.size(); ++i) {
        for (bool n : {false, true}) {
            // An empty function is not called, as that would throw; without one, every screen gets
            // its rows for a new record.
            if (n && sinNuevo && sinNuevo(i))
                continue;
            // Kept in a variable because the rows below use its constData. A screen with both
            // records gets 2 x (1 + 3) = 8 rows with three places to click.
            const QByteArray fila = (pantallas.at(i) + QStringLiteral(", ") + (n ? nuevo : guardado)).toUtf8();
            QTest::addRow("%s, typed over", fila.constData()) << i << n << -1;
            for (const auto &l : Usuario::kLugares)
                QTest::addRow("%s, a click at its %s", fila.constData(), l.nombre) << i << n << int(l.lugar);
        }
    }
}

bool Una_Palabra()
{
    // Null when no data row is running, which counts as ordinary texts.
    const char *fila = QTest::currentDataTag();
    return fila && QByteArray(fila).endsWith(" una-palabra");
}

QString Texto_Largo(int n, const QString &muestra, const QString &comienzo)
{
    // One word of the widest capital, with accents above and a cedilla below.
    const QString trozo = Una_Palabra() ? QStringLiteral("WWÁWWÑWWÇWWÜ") : muestra;
    QString t = comienzo;
    if (Una_Palabra())
        t.remove(u' ');
    // The piece must not be empty, or a text still short of `n` would never grow.
    while (t.size() < n)
        t += trozo;
    t.truncate(n);
    // With "ab cd " and n = 6 the text ends in a blank, which becomes the piece's first letter:
    // "ab cda". The length stays `n`.
    if (t.endsWith(u' '))
        t[t.size() - 1] = trozo.front();
    return t;
}

QString Entidad_Larga(const std::function<QString(int)> &largo)
{
    // Quotes inside the text are doubled, as SQL asks: O'Neil becomes 'O''Neil'.
    const auto literal = [](const QString &t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; };
    // The values go in with a single arg call, so a "%1" inside one of the texts is not taken for
    // a place to fill. The numbers given to `largo` are the lengths asked for.
    return QStringLiteral("UPDATE DBQXDAGE SET DG_RAZSOCIAL = %1, DG_DEPARTAMENTO = %2, DG_DOMSOCIAL = %3,"
                          " DG_RESPONSA = %4, DG_DOMNOTIF = %5 WHERE DG_NIF = %6 AND DG_DISCRIMI = %7;")
        .arg(literal(largo(60)), literal(largo(60)), literal(largo(50)), literal(largo(50)), literal(largo(50)),
             literal(EntidadPrueba::NIF), literal(EntidadPrueba::DISCRIMI));
}

// Anything other than "C" ends in "eu".
QString Sufijo(const QString &letra)
{
    return letra == u"C" ? QStringLiteral("es") : QStringLiteral("eu");
}

} // namespace qxtest
