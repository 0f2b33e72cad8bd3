// ui-gallery [--captura file.png]: every building block of the screens in one window.
#include "controls/date/UCFecha.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Barras.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

namespace {

// Builds the gallery's sample data: a SQLite file inside `dir` holding one PROYECTO table of four
// rows. Only the path goes back to the caller, since the connection used here is gone by then. The
// file lasts as long as `dir`, which deletes its directory when destroyed.
QString crearBase(const QTemporaryDir &dir)
{
    const QString ruta = dir.filePath(QStringLiteral("galeria.sdb"));
    {
        // The inner block ends the life of `d` and `q` before removeDatabase: Qt warns that a
        // connection is still in use when a QSqlDatabase or query on it outlives its removal.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("galeria"));
        d.setDatabaseName(ruta);
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral("CREATE TABLE PROYECTO (ID INTEGER PRIMARY KEY, LINEA TEXT, "
                              "DENOMINACION TEXT, TOTAL DOUBLE, VALIDADO BOOLEAN NOT NULL DEFAULT 0)"));
        // Two rows for each LINEA and two for each value of VALIDADO, so the grid's grouping and
        // both of its colour conditions have something to show.
        q.exec(QStringLiteral("INSERT INTO PROYECTO VALUES "
                              "(1, 'Inserción', 'TALLER DE CARPINTERÍA', 45210.5, 1),"
                              "(2, 'Inserción', 'HOSTELERÍA Y TURISMO', 12800, 0),"
                              "(3, 'Contratación', 'AUXILIAR ADMINISTRATIVO', 23999.99, 1),"
                              "(4, 'Contratación', 'ÑOQUIS Y PASTA FRESCA', 1500, 0)"));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("galeria"));
    return ruta;
}

// Takes the icon from the application's style, so it needs the QApplication to exist.
QIcon icono(QStyle::StandardPixmap p)
{
    return QApplication::style()->standardIcon(p);
}

} // namespace

// Prepares the data, builds the window from top to bottom and then runs the event loop, whose exit
// code is the program's. With `--captura` and a file name it saves a picture of the window and
// ends by itself.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared before the window, so it is destroyed after it: the database file outlives the grid
    // that was given its path.
    QTemporaryDir dir;
    const QString base = crearBase(dir);

    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Galería de componentes"));
    Ventanas::Fijar_Tamano(&ventana);
    // The window manager's close request is refused from here on; the capture is not affected, as
    // it ends through QApplication::exit.
    Ventanas::Quitar_Cerrar(&ventana);

    auto *herramientas = ventana.addToolBar(QStringLiteral("Herramientas"));
    Barras::Anadir_Boton(herramientas, QStringLiteral("NUEVO"), icono(QStyle::SP_FileIcon),
                         icono(QStyle::SP_FileIcon), QStringLiteral("Nuevo"));
    QAction *borrar = Barras::Anadir_Boton(herramientas, QStringLiteral("BORRAR"),
                                           icono(QStyle::SP_TrashIcon), icono(QStyle::SP_TrashIcon),
                                           QStringLiteral("Borrar"));
    borrar->setEnabled(false);

    auto *estado = new BarraEstado(&ventana);
    estado->anadirPanel(120, QStringLiteral("ZJ04"));
    estado->anadirPanel(0, QStringLiteral("B12345678 - 01"));
    ventana.setStatusBar(estado);

    auto *centro = new QWidget;
    auto *fila = new QHBoxLayout(centro);
    auto *barra = new ButtonBar;
    // The number returned ties the three elements to this group; the second group gets none.
    const int lineas = barra->anadirGrupo(QStringLiteral("Líneas"));
    barra->anadirElemento(lineas, QStringLiteral("Inserción"), icono(QStyle::SP_DirIcon));
    barra->anadirElemento(lineas, QStringLiteral("Contratación"), icono(QStyle::SP_DirIcon));
    barra->anadirElemento(lineas, QStringLiteral("Estabilidad"), icono(QStyle::SP_DirIcon));
    barra->anadirGrupo(QStringLiteral("Otros"));
    barra->setFixedWidth(130);
    fila->addWidget(barra);

    auto *derecha = new QVBoxLayout;
    auto *titulo = new BarraQK2;
    titulo->setTitulo(QStringLiteral("ZAJORAL"));
    titulo->setSubtitulo(QStringLiteral("Relación de proyectos"));
    derecha->addWidget(titulo);
    auto *paso = new BarraQK2;
    paso->setEstilo(BarraQK2::Estilo::Claro);
    paso->setTitulo(QStringLiteral("1/6"));
    paso->setSubtitulo(QStringLiteral("Datos del proyecto"));
    derecha->addWidget(paso);

    auto *grid = new GridEX;
    grid->setObjectName(QStringLiteral("GridPro"));
    grid->setBaseDatos(base);
    // The grid calls below count columns from 1 in the order of this SELECT: 3 is VALIDADO, 4 is
    // LINEA and 5 is ID, which is hidden. The parameter 0 lets through all four rows, whose IDs
    // run from 1 to 4.
    grid->setOrigen(QStringLiteral("SELECT DENOMINACION, TOTAL, VALIDADO, LINEA, ID FROM PROYECTO "
                                   "WHERE ID > ?"), {0});
    grid->Reenlazar();
    grid->setTitulo(1, QStringLiteral("Descripción"));
    grid->setTitulo(2, QStringLiteral("Gasto Neto"));
    grid->setTitulo(3, QStringLiteral("Correcto"));
    grid->setTitulo(4, QStringLiteral("Línea"));
    // Widths in twips: at 15 a pixel, 4000 is about 267 pixels and 1500 is 100.
    grid->setAnchoTwips(1, 4000);
    grid->setAnchoTwips(2, 1500);
    grid->setFormato(2, GridEX::Formato::Importe);
    grid->setFormato(3, GridEX::Formato::Casilla);
    grid->setColumnaVisible(5, false);
    // Rows 1 and 3 meet the first condition (green), rows 2 and 4 the second (red).
    grid->anadirCondicion(3, true, QColor(128, 255, 128));
    grid->anadirCondicion(3, false, QColor(255, 128, 128));
    grid->anadirOrden(1);
    grid->anadirGrupo(4);
    derecha->addWidget(grid, 1);

    auto *campos = new QGroupBox(QStringLiteral("Campos"));
    auto *formulario = new QFormLayout(campos);
    auto *nombre = new QLineEdit(QStringLiteral("IBÁÑEZ"));
    Campos::Filtrar(nombre, Campos::Filtro::Mayusculas);
    auto *cp = new QLineEdit(QStringLiteral("48001"));
    Campos::Filtrar(cp, Campos::Filtro::Digitos);
    auto *importe = new QLineEdit(QStringLiteral("1.234,50"));
    importe->setAlignment(Qt::AlignRight);
    Campos::Filtrar(importe, Campos::Filtro::Importe);
    auto *total = new QLineEdit(QStringLiteral("45.210,50"));
    Campos::Bloquear(total);
    total->setAlignment(Qt::AlignRight);
    Campos::Colorear(total, Campos::kColorBloqueado);
    auto *fecha = new UCFecha;
    fecha->setFecha(QStringLiteral("2004/03/15"));
    // The locked total and the date control are left out of the highlighting and of Enter moving
    // on as Tab.
    for (QWidget *w : {static_cast<QWidget *>(nombre), static_cast<QWidget *>(cp),
                       static_cast<QWidget *>(importe)}) {
        Campos::Resaltar(w, true);
        Campos::Enter_Como_Tab(w);
    }
    formulario->addRow(QStringLiteral("Nombre (mayúsculas)"), nombre);
    formulario->addRow(QStringLiteral("Código postal (dígitos)"), cp);
    formulario->addRow(QStringLiteral("Importe (una coma)"), importe);
    formulario->addRow(QStringLiteral("Total"), total);
    formulario->addRow(QStringLiteral("Fecha"), fecha);
    derecha->addWidget(campos);

    auto *botones = new QHBoxLayout;
    auto *mensaje = new QPushButton(QStringLiteral("Mensaje"));
    // Kind 3 is a question and buttons 4 are yes and no. Without SegundoPorDefecto added, Enter
    // presses "Sí", while Escape answers No. The answer is dropped: nothing is deleted here.
    QObject::connect(mensaje, &QPushButton::clicked, &ventana, [&ventana] {
        clsMensaje(&ventana).Mostrar(QStringLiteral("Confirmación de borrado"),
                                     QStringLiteral("¿Desea borrar el registro seleccionado?"), 3, 4,
                                     QStringLiteral("C"));
    });
    botones->addStretch();
    botones->addWidget(mensaje);
    derecha->addLayout(botones);
    fila->addLayout(derecha, 1);
    // The window takes ownership of `centro` and, through it, of the widgets in its layouts, so
    // none is deleted by hand.
    ventana.setCentralWidget(centro);
    ventana.show();

    const QStringList args = app.arguments();
    const int i = int(args.indexOf(QStringLiteral("--captura")));
    // A `--captura` with no file name after it is ignored and the gallery stays open. With
    // "ui-gallery --captura a.png", `i` is 1 and the path is args[2].
    if (i >= 0 && i + 1 < args.size()) {
        importe->setFocus();
        // The delay lets the event loop show and paint the window before it is grabbed. The timer
        // fires only once exec() runs, which exit() needs to take effect; the code is 0 when the
        // picture was saved, 1 when not.
        QTimer::singleShot(200, &ventana, [&ventana, ruta = args[i + 1]] {
            QApplication::exit(ventana.grab().save(ruta) ? 0 : 1);
        });
    }
    return app.exec();
}
