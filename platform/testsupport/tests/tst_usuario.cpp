// The user's hands refuse what a person cannot do and do what a person does: a control outside
// the window, covered, disabled or behind a modal window cannot be clicked; typing goes through
// the keys to the focused box; a list's cell takes a value through its editor.
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>

using qxtest::Usuario;

namespace {

// A window of 300x200 with a box, a button inside it, one half outside, one covered by a label.
struct Ventana {
    QWidget w;
    QLineEdit *caja = new QLineEdit(&w);
    QLineEdit *otra = new QLineEdit(&w);
    QPushButton *dentro = new QPushButton(QStringLiteral("Dentro"), &w);
    QPushButton *fuera = new QPushButton(QStringLiteral("Fuera"), &w);
    QPushButton *tapado = new QPushButton(QStringLiteral("Tapado"), &w);
    int pulsado = 0;
    Ventana()
    {
        w.setObjectName(QStringLiteral("Ventana"));
        w.setFixedSize(300, 200);
        caja->setObjectName(QStringLiteral("Caja"));
        caja->setGeometry(10, 10, 120, 24);
        otra->setObjectName(QStringLiteral("Otra"));
        otra->setGeometry(140, 10, 120, 24);
        dentro->setObjectName(QStringLiteral("Dentro"));
        dentro->setGeometry(10, 50, 80, 30);
        fuera->setObjectName(QStringLiteral("Fuera"));
        fuera->setGeometry(250, 160, 80, 30);
        tapado->setObjectName(QStringLiteral("Tapado"));
        tapado->setGeometry(100, 50, 80, 30);
        auto *encima = new QLabel(QStringLiteral("encima"), &w);
        encima->setObjectName(QStringLiteral("Encima"));
        encima->setAutoFillBackground(true);
        encima->setGeometry(90, 40, 100, 50);
        QObject::connect(dentro, &QPushButton::clicked, [this] { ++pulsado; });
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
    }
};

} // namespace

class TstUsuario : public QObject {
    Q_OBJECT
private slots:
    void inalcanzable_data();
    void inalcanzable();
    void clickYEscritura();
    void elegirEnLaLista();
    void detrasDeUnDialogo();
    void celdaPorSuEditor();
    void eligeDeUnaLista();
    void escribeTrasLoPendiente();
    void elegirYTeclearEnUnDialogo();
};

void TstUsuario::inalcanzable_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("por");
    QTest::newRow("dentro") << "Dentro" << "";
    QTest::newRow("medio fuera") << "Fuera" << "outside its window's visible area";
    QTest::newRow("tapado") << "Tapado" << "Encima is drawn over it";
    QTest::newRow("desactivado") << "Caja" << "disabled";
    QTest::newRow("oculto") << "Otra" << "not shown";
}

void TstUsuario::inalcanzable()
{
    QFETCH(QString, control);
    QFETCH(QString, por);
    Ventana v;
    v.caja->setEnabled(false);
    v.otra->hide();
    const QString razon = Usuario::Inalcanzable(v.w.findChild<QWidget *>(control));
    if (por.isEmpty())
        QCOMPARE(razon, QString());
    else
        QVERIFY2(razon.contains(por), qPrintable(razon));
    // The layout check finds the same control outside the window.
    QCOMPARE(qxtest::outsideControls(&v.w).size(), 1);
    QVERIFY(qxtest::outsideControls(&v.w).first().startsWith(QStringLiteral("Ventana/Fuera")));
}

// A click presses a button once; typing replaces what a box holds, accents included, and Tab
// moves on.
void TstUsuario::clickYEscritura()
{
    Ventana v;
    Usuario u(&v.w);
    u.click(QStringLiteral("Dentro"));
    QCOMPARE(v.pulsado, 1);
    v.caja->setText(QStringLiteral("VIEJO"));
    u.escribir(QStringLiteral("Caja"), QStringLiteral("Ibáñez 'Ñ'"));
    QCOMPARE(v.caja->text(), QStringLiteral("Ibáñez 'Ñ'"));
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Caja"));
    Usuario::tab();
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Otra"));
    u.escribir(QStringLiteral("Caja"), QString());
    QCOMPARE(v.caja->text(), QString());
}

// A drop-down list opened with a click takes the item clicked in it.
void TstUsuario::elegirEnLaLista()
{
    Ventana v;
    auto *lista = new QComboBox(&v.w);
    lista->setObjectName(QStringLiteral("Lista"));
    lista->setGeometry(10, 100, 120, 24);
    lista->addItems({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
    lista->setCurrentIndex(-1);
    lista->show();
    Usuario u(&v.w);
    u.elegir(QStringLiteral("Lista"), QStringLiteral("Tres"));
    QCOMPARE(lista->currentIndex(), 2);
    QVERIFY(!lista->view()->isVisible());
    u.elegir(QStringLiteral("Lista"), QStringLiteral("Uno"));
    QCOMPARE(lista->currentIndex(), 0);
}

// Behind an open modal dialog nothing of the window can be reached.
void TstUsuario::detrasDeUnDialogo()
{
    Ventana v;
    QDialog d(&v.w);
    d.setObjectName(QStringLiteral("Dialogo"));
    d.setWindowTitle(QStringLiteral("Aviso"));
    d.setModal(true);
    d.show();
    (void)QTest::qWaitForWindowExposed(&d);
    QVERIFY(Usuario::Inalcanzable(v.dentro).contains(QStringLiteral("\"Aviso\"")));
    QCOMPARE(qxtest::Dejar(&d), QString());
    QCOMPARE(Usuario::Inalcanzable(v.dentro), QString());
}

// A value typed into a cell through its editor, Enter taking it: the list holds it as typed.
void TstUsuario::celdaPorSuEditor()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("lista.sdb"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lista"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE T (N INTEGER PRIMARY KEY, NOMBRE TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO T VALUES (1, 'UNO'), (2, 'DOS')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lista"));
    QWidget w;
    w.setFixedSize(400, 300);
    auto *g = new GridEX(&w);
    g->setObjectName(QStringLiteral("GridEX"));
    g->setGeometry(10, 10, 380, 280);
    g->setBaseDatos(ruta);
    g->setOrigen(QStringLiteral("SELECT N, NOMBRE FROM T ORDER BY N"));
    QVERIFY(g->Reenlazar());
    g->setTablaEdicion(QStringLiteral("T"), {QStringLiteral("N")});
    g->setEdicionEnLinea(true);
    g->setPermitirModificar(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Usuario u(&w);
    u.editarCelda(QStringLiteral("GridEX"), 2, 2, QStringLiteral("Dós"), Qt::Key_Return);
    QCOMPARE(g->valor(2, 2).toString(), QStringLiteral("Dós"));
    u.celda(QStringLiteral("GridEX"), 1, 2);
    QCOMPARE(g->filaActual(), 1);
}

// A drop-down list opens on a click and takes the item clicked, as the list's own signal tells.
void TstUsuario::eligeDeUnaLista()
{
    QWidget w;
    w.setFixedSize(300, 200);
    auto *c = new QComboBox(&w);
    c->setObjectName(QStringLiteral("Lista"));
    c->setGeometry(10, 10, 200, 24);
    c->addItems({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
    c->setCurrentIndex(-1);
    int elegida = -1;
    QObject::connect(c, &QComboBox::activated, [&](int i) { elegida = i; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Usuario u(&w);
    u.elegir(QStringLiteral("Lista"), QStringLiteral("Dos"));
    QCOMPARE(elegida, 1);
    QCOMPARE(c->currentIndex(), 1);
    QVERIFY(!c->view()->isVisible());
}

// What the window set off before the user types (a refused box given the focus back, then its
// text selected) has happened when the keys arrive: the typed text replaces the selection whole.
void TstUsuario::escribeTrasLoPendiente()
{
    Ventana v;
    Campos::Resaltar(v.caja, true);
    ComprobacionSalida::Instalar(v.caja, [c = v.caja] {
        if (c->text() == u"123")
            return true;
        c->setText(QStringLiteral("0"));
        c->selectAll();
        return false;
    });
    Usuario u(&v.w);
    u.escribir(QStringLiteral("Caja"), QStringLiteral("5"));
    u.enfocar(QStringLiteral("Otra"));
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Caja"));
    u.escribir(QStringLiteral("Caja"), QStringLiteral("123"));
    QCOMPARE(v.caja->text(), QStringLiteral("123"));
}

// A drop-down list's item chosen as a person chooses it, and the first keys typed into a dialog
// just opened reach the dialog.
void TstUsuario::elegirYTeclearEnUnDialogo()
{
    Ventana v;
    QDialog d(&v.w);
    d.setObjectName(QStringLiteral("Dialogo"));
    auto *caja = new QLineEdit(&d);
    caja->setObjectName(QStringLiteral("Caja"));
    auto *lista = new QComboBox(&d);
    lista->setObjectName(QStringLiteral("Lista"));
    lista->addItems({QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2004")});
    lista->setCurrentIndex(-1);
    auto *l = new QVBoxLayout(&d);
    l->addWidget(caja);
    l->addWidget(lista);
    int elegidas = 0;
    QObject::connect(lista, &QComboBox::activated, [&] { ++elegidas; });
    QString tecleado;
    qxtest::EnDialogo([&](QWidget *dialogo) {
        Usuario u(dialogo);
        Usuario::teclear(QStringLiteral("123"));
        tecleado = caja->text();
        u.elegir(QStringLiteral("Lista"), QStringLiteral("2003"));
    });
    d.exec();
    QCOMPARE(tecleado, QStringLiteral("123"));
    QCOMPARE(lista->currentText(), QStringLiteral("2003"));
    QCOMPARE(elegidas, 1);
}

QX_TEST(TstUsuario)
#include "tst_usuario.moc"
