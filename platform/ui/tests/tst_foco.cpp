// Where the focus goes once a panel that edits a row, a dialog or a message box closes: back to the
// control the user opened it from.
#include "platform/testsupport/Usuario.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// A screen with a list's button "Nuevo" that opens a panel of two boxes with its Aceptar, made
// over the screen's own Cancelar, which comes next in the window's order. The panel is a frame
// shown over the screen, a page of a stack, or boxes turned on in place, as `clase` says.
struct Pantalla {
    QWidget ventana;
    QStackedWidget *pila = new QStackedWidget(&ventana);
    QWidget *lista = new QWidget;
    QPushButton *nuevo = new QPushButton(QStringLiteral("Nuevo"), lista);
    QGroupBox *panel = new QGroupBox;
    QLineEdit *caja = new QLineEdit(panel);
    QLineEdit *otra = new QLineEdit(panel);
    QPushButton *aceptar = new QPushButton(QStringLiteral("Aceptar"), panel);
    QPushButton *cerrar = new QPushButton(QStringLiteral("Cerrar"), panel); // Escape's
    QPushButton *cancelar = new QPushButton(QStringLiteral("Cancelar"), &ventana);
    QString clase;
    int comprobaciones = 0; // of `otra` as it is left

    explicit Pantalla(const QString &c) : clase(c)
    {
        nuevo->setObjectName(QStringLiteral("Nuevo"));
        caja->setObjectName(QStringLiteral("Caja"));
        otra->setObjectName(QStringLiteral("Otra"));
        aceptar->setObjectName(QStringLiteral("Aceptar"));
        cancelar->setObjectName(QStringLiteral("Cancelar"));
        (new QVBoxLayout(lista))->addWidget(nuevo);
        auto *l = new QVBoxLayout(panel);
        l->addWidget(caja);
        l->addWidget(otra);
        l->addWidget(aceptar);
        l->addWidget(cerrar);
        auto *todo = new QVBoxLayout(&ventana);
        if (clase == u"pila") {
            pila->addWidget(lista);
            pila->addWidget(panel);
            todo->addWidget(pila);
        } else {
            pila->hide();
            todo->addWidget(lista);
            todo->addWidget(panel);
        }
        todo->addWidget(cancelar);
        ComprobacionSalida::Instalar(otra, [this] {
            ++comprobaciones;
            return true;
        });
        QObject::connect(nuevo, &QPushButton::clicked, [this] { Abrir(true); });
        QObject::connect(aceptar, &QPushButton::clicked, [this] { Abrir(false); });
        QObject::connect(cerrar, &QPushButton::clicked, [this] { Abrir(false); });
        ComprobacionSalida::Sin_Comprobar(cerrar);
        Ventanas::Escape_Pulsa(panel, cerrar);
        Cerrado();
        ventana.resize(300, 300);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }
    void Cerrado()
    {
        if (clase == u"pila")
            pila->setCurrentIndex(0);
        else if (clase == u"marco")
            panel->hide();
        else
            Cajas(false);
    }
    void Cajas(bool activas)
    {
        for (QWidget *w : panel->findChildren<QWidget *>())
            w->setEnabled(activas);
    }
    void Abrir(bool abrir)
    {
        if (abrir) {
            Foco::Recordar_Origen(panel);
            nuevo->setEnabled(clase != u"cajas");
            if (clase == u"pila")
                pila->setCurrentIndex(1);
            else if (clase == u"marco")
                panel->show();
            else
                Cajas(true);
            caja->setFocus();
            return;
        }
        nuevo->setEnabled(true);
        if (clase == u"pila") {
            Foco::Dejar_Panel(panel);
            Cerrado();
            Foco::Volver_Al_Origen(panel);
        } else {
            Foco::Volver_Al_Origen(panel);
            Cerrado();
        }
    }
};

} // namespace

class TstFoco : public QObject {
    Q_OBJECT
private slots:
    void panelCerrado_data();
    void panelCerrado();
    void origenQueYaNoPuede();
    void dialogoCerrado_data();
    void dialogoCerrado();
};

void TstFoco::panelCerrado_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("desdeLaCaja"); // closed by Escape in its second box, else by Aceptar
    for (const char *clase : {"marco", "pila", "cajas"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Aceptar").arg(QLatin1String(clase)))) << clase << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, from a box").arg(QLatin1String(clase)))) << clase << true;
    }
}

// Closed, the panel gives the focus back to the button it was opened from, not to the screen's
// Cancelar that follows it; a box left for its Aceptar is checked, a box the panel closes on (by
// Escape) is not.
void TstFoco::panelCerrado()
{
    QFETCH(QString, clase);
    QFETCH(bool, desdeLaCaja);
    Pantalla p(clase);
    qxtest::Usuario u(&p.ventana);
    u.click(QStringLiteral("Nuevo"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Caja"));
    u.enfocar(QStringLiteral("Otra"));
    if (desdeLaCaja)
        qxtest::Usuario::escape();
    else
        u.click(QStringLiteral("Aceptar"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Nuevo"));
    QCOMPARE(p.comprobaciones, desdeLaCaja ? 0 : 1);
}

// A control that can no longer take the focus (gone, turned off) is not given it: the caller
// leaves the focus where it would.
void TstFoco::origenQueYaNoPuede()
{
    Pantalla p(QStringLiteral("marco"));
    qxtest::Usuario u(&p.ventana);
    u.click(QStringLiteral("Nuevo"));
    p.nuevo->setEnabled(false);
    QVERIFY(!Foco::Volver_Al_Origen(p.panel));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Caja"));
    // Kept for a later call: on again, it takes the focus.
    p.nuevo->setEnabled(true);
    QVERIFY(Foco::Volver_Al_Origen(p.panel));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Nuevo"));
    // Given once: nothing more.
    QVERIFY(!Foco::Volver_Al_Origen(p.panel));
}

void TstFoco::dialogoCerrado_data()
{
    QTest::addColumn<QString>("clase"); // "dialogo" or "mensaje"
    QTest::addColumn<bool>("escape");
    QTest::newRow("dialog, accepted") << "dialogo" << false;
    QTest::newRow("dialog, Escape") << "dialogo" << true;
    QTest::newRow("message box shown for real, answered") << "mensaje" << false;
    QTest::newRow("message box shown for real, Escape") << "mensaje" << true;
}

// A modal dialog or message box opened from a button and closed: once the window is active again,
// as a window manager makes it, the focus is on that button.
void TstFoco::dialogoCerrado()
{
    QFETCH(QString, clase);
    QFETCH(bool, escape);
    Pantalla p(QStringLiteral("marco"));
    auto *abre = new QPushButton(QStringLiteral("Buscar"), &p.ventana);
    abre->setObjectName(QStringLiteral("Buscar"));
    p.ventana.layout()->addWidget(abre);
    MensajesPrueba costura;
    std::optional<MensajesPrueba::Reales> reales;
    if (clase == u"mensaje") {
        reales.emplace();
        costura.responder(escape ? clsMensaje::No : clsMensaje::Si);
    }
    QObject::connect(abre, &QPushButton::clicked, [&] {
        if (clase == u"mensaje") {
            clsMensaje(&p.ventana).Mostrar(QStringLiteral("Borrar"), QStringLiteral("¿Desea borrar?"), 3, 4,
                                           QStringLiteral("C"));
            return;
        }
        QDialog d(&p.ventana);
        auto *l = new QVBoxLayout(&d);
        l->addWidget(new QLineEdit(&d));
        auto *b = new QPushButton(QStringLiteral("Aceptar"), &d);
        b->setObjectName(QStringLiteral("Aceptar"));
        l->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
        d.exec();
    });
    qxtest::Usuario u(&p.ventana);
    const QString foco = clase == u"mensaje" ? [&] {
        u.click(QStringLiteral("Buscar"));
        QTest::qWait(50);
        u.activar();
        return qxtest::Usuario::enfocado();
    }()
                                             : qxtest::Foco_Tras_Dialogo(u, QStringLiteral("Buscar"), [&](QWidget *d) {
                                                   if (escape)
                                                       QCOMPARE(qxtest::Dejar(d), QString());
                                                   else
                                                       qxtest::Usuario(d).click(QStringLiteral("Aceptar"));
                                               });
    QCOMPARE(foco, QStringLiteral("Buscar"));
    if (clase == u"mensaje")
        QCOMPARE(costura.cuenta(), 1);
}

QX_TEST(TstFoco)
#include "tst_foco.moc"
