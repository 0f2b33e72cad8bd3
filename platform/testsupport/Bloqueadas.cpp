#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/Usuario.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace qxtest {

namespace {

QString Texto_De(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    return {};
}

// The text of every box of the window.
QHash<QWidget *, QString> Textos(QWidget *ventana)
{
    QHash<QWidget *, QString> t;
    for (QWidget *w : ventana->findChildren<QWidget *>())
        if (w->window() == ventana && (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                                       || qobject_cast<QTextEdit *>(w)))
            t.insert(w, Texto_De(w));
    return t;
}

} // namespace

QStringList Cajas_Bloqueadas(QWidget *ventana)
{
    QList<QLineEdit *> cajas;
    for (QLineEdit *e : ventana->findChildren<QLineEdit *>()) {
        if (e->window() != ventana || !e->isVisible() || !e->isReadOnly())
            continue;
        bool parte = false;
        for (QWidget *p = e->parentWidget(); p && p != ventana; p = p->parentWidget())
            parte = parte || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p);
        if (!parte)
            cajas << e;
    }
    std::sort(cajas.begin(), cajas.end(), [ventana](QLineEdit *a, QLineEdit *b) {
        const QPoint pa = a->mapTo(ventana, QPoint(0, 0)), pb = b->mapTo(ventana, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList nombres;
    for (QLineEdit *e : std::as_const(cajas))
        nombres << e->objectName();
    return nombres;
}

QStringList Clics_En_Bloqueadas(const Usuario &u, const QString &antes, const QString &tecleado,
                                const QString &dejado, const QStringList &bloqueadas)
{
    QStringList fallos;
    QWidget *previa = antes.isEmpty() ? nullptr : u.w(antes);
    if (!antes.isEmpty() && !previa)
        return fallos << QStringLiteral("no control named %1").arg(antes);
    const bool caja = qobject_cast<QLineEdit *>(previa) || qobject_cast<QPlainTextEdit *>(previa)
                      || qobject_cast<QTextEdit *>(previa);
    for (const QString &nombre : bloqueadas) {
        auto *b = u.w<QLineEdit>(nombre);
        if (!b) {
            fallos << nombre + QStringLiteral(": no such box");
            continue;
        }
        if (caja && !tecleado.isEmpty())
            u.escribir(antes, tecleado);
        else if (previa)
            u.click(antes);
        if (QTest::currentTestFailed())
            return fallos;
        // The screen as the user types into the box before: a box's information shown.
        if (nombre == bloqueadas.first()) {
            const QStringList vistas = Cajas_Bloqueadas(u.ventana());
            if (vistas != bloqueadas)
                fallos << QStringLiteral("the window shows the locked boxes %1").arg(vistas.join(u", "));
        }
        u.clickEn(nombre, Usuario::Lugar::Centro);
        if (QTest::currentTestFailed())
            return fallos;
        // What the box before wrote as it was left may have changed the locked box: a total.
        const QString mostrado = b->text();
        if (Usuario::enfocado() != nombre) {
            fallos << nombre + QStringLiteral(": a click leaves the focus on %1").arg(Usuario::enfocado());
            continue;
        }
        if (caja && Texto_De(previa) != dejado)
            fallos << nombre + QStringLiteral(": %1 shows \"%2\" once left").arg(antes, Texto_De(previa));
        const QHash<QWidget *, QString> antesDeTeclear = Textos(u.ventana());
        Usuario::teclear(QStringLiteral("77"));
        for (auto i = antesDeTeclear.cbegin(); i != antesDeTeclear.cend(); ++i)
            if (Texto_De(i.key()) != i.value())
                fallos << nombre + QStringLiteral(": \"77\" typed changes %1 to \"%2\"")
                                       .arg(i.key()->objectName(), Texto_De(i.key()));
        if (b->text() != mostrado)
            fallos << nombre + QStringLiteral(": shows \"%1\" where it showed \"%2\"").arg(b->text(), mostrado);
        if (!mostrado.isEmpty()) {
            QGuiApplication::clipboard()->setText(QStringLiteral("-"));
            Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
            Usuario::tecla(Qt::Key_C, Qt::ControlModifier);
            if (QGuiApplication::clipboard()->text() != mostrado)
                fallos << nombre + QStringLiteral(": Ctrl+A, Ctrl+C copies \"%1\"")
                                       .arg(QGuiApplication::clipboard()->text());
        }
    }
    return fallos;
}

} // namespace qxtest
