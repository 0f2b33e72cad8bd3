#include "platform/ui/Foco.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

namespace {

// A window with a box, a tab widget of three pages (the last holding a stack of two pages, the
// second of which holds a tab widget of its own), a stack of two pages and a button.
struct Ventana {
    QWidget ventana;
    QLineEdit *arriba = new QLineEdit(&ventana);
    QTabWidget *pestanas = new QTabWidget(&ventana);
    QStackedWidget *pila = new QStackedWidget(&ventana);
    QPushButton *boton = new QPushButton(QStringLiteral("Siguiente"), &ventana);
    QStackedWidget *pilaInterior = new QStackedWidget;
    QTabWidget *pestanasInteriores = new QTabWidget;
    QLineEdit *oculta = nullptr; // on the first tab, hidden by the program

    Ventana()
    {
        auto *l = new QVBoxLayout(&ventana);
        l->addWidget(arriba);
        l->addWidget(pestanas);
        l->addWidget(pila);
        l->addWidget(boton);
        pestanas->addTab(pagina(QStringLiteral("p0")), QStringLiteral("Uno"));
        oculta = caja(pestanas->widget(0), QStringLiteral("p0b"));
        oculta->hide();
        pestanas->addTab(pagina(QStringLiteral("p1")), QStringLiteral("Dos"));
        auto *tercera = new QWidget;
        (new QVBoxLayout(tercera))->addWidget(pilaInterior);
        pestanas->addTab(tercera, QStringLiteral("Tres"));
        pilaInterior->addWidget(pagina(QStringLiteral("i0")));
        auto *segunda = new QWidget;
        (new QVBoxLayout(segunda))->addWidget(pestanasInteriores);
        pilaInterior->addWidget(segunda);
        pestanasInteriores->addTab(pagina(QStringLiteral("t0")), QStringLiteral("A"));
        pestanasInteriores->addTab(pagina(QStringLiteral("t1")), QStringLiteral("B"));
        pila->addWidget(pagina(QStringLiteral("s0")));
        pila->addWidget(pagina(QStringLiteral("s1")));
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }
    static QWidget *pagina(const QString &nombre)
    {
        auto *p = new QWidget;
        (new QVBoxLayout(p))->addWidget(new QLineEdit(p));
        p->findChild<QLineEdit *>()->setObjectName(nombre);
        return p;
    }
    static QLineEdit *caja(QWidget *pagina, const QString &nombre)
    {
        auto *c = new QLineEdit(pagina);
        c->setObjectName(nombre);
        pagina->layout()->addWidget(c);
        return c;
    }
    QLineEdit *w(const QString &nombre) { return ventana.findChild<QLineEdit *>(nombre); }
};

} // namespace

class TstPaginas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Foco::Mostrar_Paginas_Al_Enfocar(); }
    void alEnfocar_data();
    void alEnfocar();
    void ocultaPorOtraRazon();
    void comprobacionAlPulsar_data();
    void comprobacionAlPulsar();
};

void TstPaginas::alEnfocar_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("pestana");   // the outer tab shown after
    QTest::addColumn<int>("interior");  // the inner stack's page shown after
    QTest::addColumn<int>("subpestana"); // the inner tab shown after
    QTest::addColumn<int>("pagina");    // the outer stack's page shown after
    QTest::newRow("another tab") << "p1" << 1 << 0 << 0 << 0;
    QTest::newRow("the tab shown") << "p0" << 0 << 0 << 0 << 0;
    QTest::newRow("a stacked page") << "s1" << 0 << 0 << 0 << 1;
    QTest::newRow("a tab in a page of a tab") << "t1" << 2 << 1 << 1 << 0;
    QTest::newRow("a page in a tab") << "i0" << 2 << 0 << 0 << 0;
}

// The focus sent to a box on a page not shown (as a check does) brings forward every page that
// holds it, the tab bars showing their tab; the box keeps the focus.
void TstPaginas::alEnfocar()
{
    QFETCH(QString, caja);
    QFETCH(int, pestana);
    QFETCH(int, interior);
    QFETCH(int, subpestana);
    QFETCH(int, pagina);
    Ventana v;
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    v.arriba->setFocus();
    QLineEdit *c = v.w(caja);
    QVERIFY(!c->isVisible() || caja == u"p0");
    c->setFocus(Qt::OtherFocusReason);
    QVERIFY(c->isVisible());
    QVERIFY(c->hasFocus());
    QCOMPARE(v.pestanas->currentIndex(), pestana);
    QCOMPARE(v.pestanas->tabBar()->currentIndex(), pestana);
    QCOMPARE(v.pilaInterior->currentIndex(), interior);
    QCOMPARE(v.pestanasInteriores->currentIndex(), subpestana);
    QCOMPARE(v.pila->currentIndex(), pagina);
}

// A box the program hid stays hidden, and the tab shown stays, when it is given the focus; so
// does a page whose box is hidden by the program.
void TstPaginas::ocultaPorOtraRazon()
{
    Ventana v;
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    v.pestanas->setCurrentIndex(1);
    v.arriba->setFocus();
    v.oculta->setFocus(Qt::OtherFocusReason);
    QCOMPARE(v.pestanas->currentIndex(), 1);
    QVERIFY(!v.oculta->isVisible());
}

void TstPaginas::comprobacionAlPulsar_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("message recorded") << false;
    // The window is not active when the box gets the focus, and becomes active again after.
    QTest::newRow("message shown for real") << true;
}

// A button's check that finds a box of another tab empty tells so and sends the focus there: the
// tab comes forward with the caret in the box.
void TstPaginas::comprobacionAlPulsar()
{
    QFETCH(bool, real);
    MensajesPrueba mensajes;
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    Ventana v;
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    QObject::connect(v.boton, &QPushButton::clicked, v.boton, [&v] {
        if (!v.w(QStringLiteral("t1"))->text().isEmpty())
            return;
        clsMensaje().Mostrar(QStringLiteral("Datos incompletos."), QStringLiteral("Debe indicar el tema."), 0, 0,
                             QStringLiteral("C"));
        v.w(QStringLiteral("t1"))->setFocus();
    });
    v.w(QStringLiteral("p0"))->setFocus();
    QTest::mouseClick(v.boton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    QCOMPARE(mensajes.cuenta(), 1);
    QCOMPARE(v.pestanas->currentIndex(), 2);
    QCOMPARE(v.pestanasInteriores->currentIndex(), 1);
    QVERIFY(v.w(QStringLiteral("t1"))->isVisible());
    QVERIFY(v.w(QStringLiteral("t1"))->hasFocus());
}

QX_TEST(TstPaginas)
#include "tst_paginas.moc"
