#include "platform/testsupport/Usuario.h"

#include <QDialog>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace qxtest {

bool Usuario::Visible(QWidget *x)
{
    for (QWidget *p = x->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow())
            break;
        if (p->isHidden() && !qobject_cast<QTabWidget *>(p->parentWidget()) && p->inherits("QMdiSubWindow"))
            return false;
    }
    return true;
}

void Usuario::click(const QString &nombre) const
{
    auto *b = w<QAbstractButton>(nombre);
    QVERIFY2(b, qPrintable(nombre));
    QVERIFY2(b->isEnabled() && b->isVisibleTo(b->window()), qPrintable(nombre));
    // A user's click never arrives in the same turn of the event loop as what came before.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(b, Qt::LeftButton);
}

void Usuario::escribir(const QString &nombre, const QString &texto) const
{
    auto *e = w<QLineEdit>(nombre);
    QVERIFY2(e, qPrintable(nombre));
    activar();
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    bool ascii = true;
    for (QChar c : texto)
        ascii = ascii && c.unicode() < 128;
    if (texto.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else if (ascii)
        QTest::keyClicks(e, texto);
    else
        e->insert(texto); // the test keyboard types ASCII only
}

QString Usuario::texto(const QString &nombre) const
{
    auto *e = w<QLineEdit>(nombre);
    return e ? e->text() : QStringLiteral("<none>");
}

void Usuario::activar() const
{
    if (!m_ventana->isActiveWindow()) {
        m_ventana->activateWindow();
        QApplication::setActiveWindow(m_ventana);
        (void)QTest::qWaitForWindowActive(m_ventana);
    }
}

void Usuario::enfocar(const QString &nombre) const
{
    activar();
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(nombre));
    x->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
}

void EnDialogo(std::function<void(QWidget *)> pasos)
{
    auto *espera = new QTimer;
    auto intentos = std::make_shared<int>(0);
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, [espera, intentos, pasos] {
        QWidget *dialogo = QApplication::activeModalWidget();
        if (!dialogo && ++*intentos < 300)
            return;
        espera->stop();
        espera->deleteLater();
        if (!dialogo) {
            QTest::qFail("no dialog opened", __FILE__, __LINE__);
            return;
        }
        pasos(dialogo);
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d == dialogo)
            d->reject();
    });
    espera->start();
}

} // namespace qxtest
