/*
 * Lists the centres of the current action, kept in DBQXKWCT, and edits them one at a time on two
 * stacked pages of one dialog. Carga_Grid fills the list, Nuevo and Modificar fill the boxes and
 * bring the editor forward, Dato_Sale judges a box as it is left, and Graba_Centro writes, reads
 * the list again and returns to it. mbNuevo decides between INSERT and UPDATE; the update relies
 * on m_linea and m_centro as Modificar last set them. Rows carry an identity besides their number,
 * which ties a change or deletion to the row that was read.
 */
#include "apps/training/criteria/FrmCETR.h"
#include "apps/shared/FrmBuMun.h"
#include "apps/training/criteria/CentrosAccion.h"
#include "apps/training/shell/BuscaActividad.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/Foco.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw04 {

using ModUtil::Carga_Texto;

namespace {

// The list's column of a centre's number; its boxes' columns follow it.
constexpr int kNumero = 9;

// A bold label of a stored text: the action, a municipality or an activity's name.
QLabel *Rotulo(const QString &nombre, const QString &color, QWidget *padre)
{
    auto *l = new EtiquetaDato(padre);
    l->setObjectName(nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return l;
}

} // namespace

// m_estado is kept by reference and read at every query and message, so it must outlive the
// dialog.
FrmCETR::FrmCETR(ModVarCon &estado, QWidget *owner) : QDialog(owner), m_estado(estado)
{
    setObjectName(QStringLiteral("FrmCETR"));
    // The flags ask for a title bar without a close button, which leaves Boton(1) and Escape as
    // the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Ventanas::Twips_A_Pixeles(9660), Ventanas::Twips_A_Pixeles(6705));
    // Array index and button number are the same, so slot 0 stays null. With autoDefault off,
    // QDialog does not pick one of these buttons to press when Enter is typed elsewhere.
    for (int i = 1; i <= 8; ++i) {
        m_boton[i] = new QPushButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setAutoDefault(false);
    }
    auto *todo = new QVBoxLayout(this);
    auto *barra = new BarraQK2(this);
    barra->setObjectName(QStringLiteral("BarraQK21"));
    barra->setTitulo(Carga_Texto(1256));
    todo->addWidget(barra);
    QLabel *desc = Rotulo(QStringLiteral("LblDesc"), QStringLiteral("#0000C0"), this);
    desc->setText(m_estado.gsDescAccion);
    desc->setWordWrap(true);
    todo->addWidget(desc);

    m_marcos = new QStackedWidget(this);
    // The list.
    auto *lista = new QWidget;
    lista->setObjectName(QStringLiteral("FrameGrid"));
    auto *vl = new QVBoxLayout(lista);
    m_grid = new GridEX(lista);
    m_grid->setObjectName(QStringLiteral("GridCEN"));
    vl->addWidget(m_grid, 1);
    auto *bl = new QHBoxLayout;
    // The layout moves these buttons from the dialog to the list page, so they disappear with it
    // while the editor is in front.
    for (int i : {4, 5, 6})
        bl->addWidget(m_boton[i]);
    bl->addStretch(1);
    vl->addLayout(bl);
    // The editor.
    auto *editor = new QWidget;
    editor->setObjectName(QStringLiteral("FrameAM"));
    auto *g = new QGridLayout(editor);
    // Indexed by box number; entry 0 is only a filler. The 5 of box 2 and the 3 of box 7 must
    // agree with the exact sizes Dato_Sale demands: a shorter limit would make every code fail
    // there.
    const int longitud[8] = {0, 60, 5, 15, 50, 4, 4, 3};
    for (int i = 1; i <= 7; ++i) {
        m_dato[i] = new QLineEdit(editor);
        m_dato[i]->setObjectName(QStringLiteral("Dato(%1)").arg(i));
        Campos::Resaltar(m_dato[i]);
        Campos::Enter_Como_Tab(m_dato[i]);
        const bool codigo = i == 2 || i == 5 || i == 6 || i == 7;
        Campos::Filtrar(m_dato[i], codigo ? Campos::Filtro::Importe : Campos::Filtro::Mayusculas, longitud[i], true);
        // `i` is captured by value because the loop variable no longer exists when the check runs.
        // The answer of Dato_Sale says whether the box may be left.
        ComprobacionSalida::Instalar(m_dato[i], [this, i] { return Dato_Sale(i); });
    }
    m_dato[5]->setAlignment(Qt::AlignRight);
    m_dato[6]->setAlignment(Qt::AlignRight);
    // Only the pointers are local; the labels belong to the editor and get their texts at the end
    // of the constructor. Label 0 goes with box 1 and label 1 with box 2; label 2 is the province,
    // which has no box, so from 3 on label and box numbers agree.
    QLabel *etiqueta[8];
    for (int i = 0; i < 8; ++i) {
        etiqueta[i] = new QLabel(editor);
        etiqueta[i]->setObjectName(QStringLiteral("Etiqueta(%1)").arg(i));
    }
    m_municipio = Rotulo(QStringLiteral("LblMUNICIPIO"), QStringLiteral("#0000C0"), editor);
    m_provincia = Rotulo(QStringLiteral("LblPROVINCIA"), QStringLiteral("#0000C0"), editor);
    m_descripcion = Rotulo(QStringLiteral("Descripcion"), QStringLiteral("#000080"), editor);
    m_descripcion->setWordWrap(true);
    m_boton[7]->setIcon(Iconos::Icono(QStringLiteral("SELEC")));
    m_boton[8]->setIcon(Iconos::Icono(QStringLiteral("SELEC")));
    g->addWidget(etiqueta[0], 0, 0);
    g->addWidget(m_dato[1], 0, 1, 1, 4);
    g->addWidget(etiqueta[1], 1, 0);
    g->addWidget(m_dato[2], 1, 1);
    g->addWidget(m_boton[7], 1, 2);
    g->addWidget(m_municipio, 1, 3, 1, 2);
    g->addWidget(etiqueta[2], 2, 0);
    g->addWidget(m_provincia, 2, 1, 1, 4);
    g->addWidget(etiqueta[3], 3, 0);
    g->addWidget(m_dato[3], 3, 1, 1, 2);
    g->addWidget(etiqueta[4], 4, 0);
    g->addWidget(m_dato[4], 4, 1, 1, 4);
    g->addWidget(etiqueta[5], 5, 0);
    g->addWidget(m_dato[5], 5, 1);
    g->addWidget(etiqueta[6], 5, 3, Qt::AlignRight);
    g->addWidget(m_dato[6], 5, 4);
    g->addWidget(etiqueta[7], 6, 0);
    g->addWidget(m_dato[7], 6, 1);
    g->addWidget(m_boton[8], 6, 2);
    g->addWidget(m_descripcion, 7, 1, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(8, 1);
    auto *be = new QHBoxLayout;
    be->addStretch(1);
    be->addWidget(m_boton[2]);
    be->addWidget(m_boton[3]);
    g->addLayout(be, 9, 0, 1, 5);
    // The order gives the page numbers: the list becomes 0 and the editor 1, as Editor and reject
    // expect.
    m_marcos->addWidget(lista);
    m_marcos->addWidget(editor);
    todo->addWidget(m_marcos, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(m_boton[1]);
    todo->addLayout(pie);
    // The buttons, made first, after the list and the editor's boxes.
    for (int i : {4, 5, 6, 2, 3, 1})
        Foco::Al_Final(this, m_boton[i]);

    // The qualified call closes the dialog whichever page is in front; a plain reject() would run
    // the override, which from the editor only goes back to the list.
    connect(m_boton[1], &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(m_boton[2], &QPushButton::clicked, this, [this] { Graba_Centro(); });
    // Cancelar is exempt from the leave checks, so that a box holding a refused code does not stop
    // the user from abandoning the editor.
    ComprobacionSalida::Sin_Comprobar(m_boton[3]);
    connect(m_boton[3], &QPushButton::clicked, this, [this] { Editor(false); });
    connect(m_boton[4], &QPushButton::clicked, this, &FrmCETR::Nuevo);
    connect(m_boton[5], &QPushButton::clicked, this, &FrmCETR::Modificar);
    connect(m_boton[6], &QPushButton::clicked, this, &FrmCETR::Borrar);
    connect(m_boton[7], &QPushButton::clicked, this, &FrmCETR::Buscar_Municipio);
    connect(m_boton[8], &QPushButton::clicked, this, &FrmCETR::Buscar_Actividad);
    // A list that could not be read is read again by a click on it or Enter; until then nothing is
    // added, changed or deleted from it. An action another program deleted meanwhile (told) closes
    // the dialog instead: its centres are not read under its number, which may be another action's.
    m_grid->setReleer([this] {
        RelojArena reloj;
        if (!m_estado.gcRegistro.Lee_Junto(this, [this] { Carga_Grid(); }))
            QDialog::reject();
    });
    connect(m_grid, &GridEX::lecturaCambiada, this, [this](bool leida) {
        for (int i : {4, 5, 6})
            m_boton[i]->setEnabled(leida);
    });

    // The first read comes after setReleer and the lecturaCambiada connection, so that its outcome
    // can already reach buttons 4 to 6.
    Carga_Grid();
    Carga_Textos();
    const QString textos[8] = {Carga_Texto(1257), Carga_Texto(1258), Carga_Texto(1259), Carga_Texto(808),
                               Carga_Texto(1214), Carga_Texto(1260), Carga_Texto(1261), Carga_Texto(1262)};
    for (int i = 0; i < 8; ++i)
        etiqueta[i]->setText(textos[i]);
    Editor(false);
    Ventanas::Centrar_En_Pantalla(this);
}

// QDialog also passes a request to close the window through here. With the editor in front the
// dialog stays visible, so such a request only takes the user back to the list.
void FrmCETR::reject()
{
    if (m_marcos->currentIndex() == 1)
        m_boton[3]->click();
    else
        QDialog::reject();
}

void FrmCETR::Carga_Textos()
{
    // Pairs of button number and text number. Buttons 7 and 8 are missing because they show an
    // icon instead.
    const int textos[][2] = {{1, 9001}, {2, 9001}, {3, 9002}, {4, 9009}, {5, 9005}, {6, 9010}};
    for (const auto &t : textos)
        m_boton[t[0]]->setText(Carga_Texto(t[1]));
}

void FrmCETR::Carga_Grid()
{
    m_grid->setBaseDatos(m_estado.baseKW());
    // SELECT * ties the column numbers used in this class to the column order of the table:
    // QXCTNREN has to be the ninth, and a column added before it would shift them all. The
    // identity column is what identidad() later hands to CentrosAccion::Fila.
    m_grid->setOrigen(QStringLiteral("SELECT *, %1 FROM DBQXKWCT WHERE %2 ORDER BY QXCTNREN")
                          .arg(db::identityColumn(QStringLiteral("DBQXKWCT")), CentrosAccion::Donde()),
                      CentrosAccion::Clave(m_estado));
    if (!m_grid->Reenlazar())
        return;
    // Rows count from 1 and 0 means no current row. An empty list stays at 0, which Modificar and
    // Borrar take as nothing to do.
    if (m_grid->filas() > 0 && m_grid->filaActual() == 0)
        m_grid->setFilaActual(1);
    // Column 10, the one after kNumero, is the only one shown. The hidden ones are still needed:
    // Modificar reads the number and the other boxes from them.
    for (int col = 1; col <= m_grid->columnas(); ++col)
        m_grid->setColumnaVisible(col, col == 10);
    m_grid->setTitulo(10, m_estado.letra() == u"C" ? QStringLiteral("Razón Social") : QStringLiteral("Izen Soziala"));
    // The first call comes from the constructor, before the layout has given the grid its final
    // size; the minimum of 100 keeps the subtraction from leaving a tiny or negative width.
    m_grid->setAnchoPixeles(10, std::max(100, m_grid->width() - Ventanas::Twips_A_Pixeles(700)));
}

void FrmCETR::Editor(bool enFrente)
{
    m_marcos->setCurrentIndex(enFrente ? 1 : 0);
    // Boton(1) sits below both pages and stays visible, so it is disabled while editing; otherwise
    // it would close the dialog over text not yet stored.
    m_boton[1]->setEnabled(!enFrente);
}

// m_linea and m_centro keep the values of the last centre modified; that does no harm because the
// INSERT branch of Graba_Centro reads neither.
void FrmCETR::Nuevo()
{
    for (int i = 1; i <= 7; ++i)
        m_dato[i]->clear();
    m_municipio->clear();
    m_provincia->clear();
    m_descripcion->clear();
    Editor(true);
    m_dato[1]->setFocus();
    mbNuevo = true;
}

void FrmCETR::Modificar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    // The centre as it is stored now, its list read again: one another copy deleted, or stored
    // again under its number, opens nothing (told over the list read again); its action gone with
    // it, the dialog gives way to the action list.
    {
        // RelojArena ends with this block, before the code checks below, which may put up a
        // message.
        RelojArena reloj;
        if (m_estado.gcRegistro.Abre_Fila(this, *m_grid, {kNumero}, [this] { Carga_Grid(); })
            != AccionUsuario::Estado::Guardado) {
            if (m_estado.gcRegistro.Borrado())
                QDialog::reject();
            return;
        }
    }
    // Number and identity are taken only now: Abre_Fila reads the list again through Carga_Grid,
    // so values taken earlier would belong to the previous reading.
    const int linea = m_grid->valor(kNumero).toInt();
    const db::Parent centro = CentrosAccion::Fila(m_estado, linea, m_grid->identidad(m_grid->filaActual()));
    // Columns 10 to 16 go to boxes 1 to 7.
    for (int i = 1; i <= 7; ++i)
        m_dato[i]->setText(m_grid->valor(kNumero + i).toString());
    // Kept for Graba_Centro: the number goes into the WHERE of the update, and the parent row lets
    // it find out whether the centre is still the one read.
    m_linea = linea;
    m_centro = centro;
    m_municipio->clear();
    m_provincia->clear();
    m_descripcion->clear();
    Editor(true);
    mbNuevo = false;
    // The codes are looked up again: the code tables may no longer hold them.
    m_dato[2]->setFocus();
    // Runs the check of box 2 as if it were being left, which also fills in municipality and
    // province. A refused code returns with the editor already open and mbNuevo already false, so
    // the user can correct it and save it as a change.
    if (!ComprobacionSalida::De(m_dato[2])->Comprobar())
        return;
    if (!ComprobacionSalida::De(m_dato[7])->Comprobar())
        return;
    m_dato[1]->setFocus();
}

void FrmCETR::Borrar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    // Any answer other than Si leaves the centre alone.
    if (clsMensaje(this).Mostrar(Carga_Texto(9010), Carga_Texto(5219), clsMensaje::Pregunta, clsMensaje::SiNo,
                                 m_estado.letra())
        != clsMensaje::Si)
        return;
    RelojArena reloj;
    // An action found gone (told) leaves nothing here to keep: the dialog gives way to the action
    // list, its centres not read again. A centre found gone (told) leaves the list read again.
    const db::Parent centro =
        CentrosAccion::Fila(m_estado, m_grid->valor(kNumero).toInt(), m_grid->identidad(m_grid->filaActual()));
    // A failure with the action still there falls through to Carga_Grid, just as a success does.
    if (!CentrosAccion::Borrar(this, m_estado, centro) && m_estado.gcRegistro.Borrado()) {
        QDialog::reject();
        return;
    }
    Carga_Grid();
}

void FrmCETR::Buscar_Municipio()
{
    FrmBuMun::Opciones o;
    o.base = m_estado.baseGeneral();
    o.tabla = QStringLiteral("Tabla_Municipios");
    o.letra = m_estado.letra();
    const std::optional<Municipio> m = FrmBuMun::Elegir(o, this);
    // A search closed without a choice leaves code and names as they were. A choice fills all
    // three together, so the labels match the code without waiting for Dato_Sale.
    if (!m)
        return;
    m_dato[2]->setText(m->codigo);
    m_municipio->setText(m->nombre);
    m_provincia->setText(m->provincia);
    m_dato[3]->setFocus();
}

void FrmCETR::Buscar_Actividad()
{
    const std::optional<Actividad> a = Busca_Actividad(m_estado, this);
    if (!a)
        return;
    m_dato[7]->setText(a->codigo);
    // Same form as in Busca_CNAE, so the label reads alike whether the code was typed or chosen.
    m_descripcion->setText(a->grupo + QStringLiteral(" - ") + a->texto);
}

void FrmCETR::Aviso(int titulo, int texto)
{
    clsMensaje(this).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Exclamacion,
                             clsMensaje::BotonAceptar, m_estado.letra());
}

// Always false, so that a check can tell the error and refuse in one return. The text stays,
// selected, and the next key typed replaces it.
bool FrmCETR::Rechazar(int indice, int titulo, int texto)
{
    Aviso(titulo, texto);
    m_dato[indice]->selectAll();
    return false;
}

// True lets the box be left. Empty codes pass in boxes 2 and 7, so the user can move about freely;
// Datos_Completos demands them when saving.
bool FrmCETR::Dato_Sale(int indice)
{
    QLineEdit *d = m_dato[indice];
    const QString t = d->text();
    switch (indice) {
    case 1: case 3: case 4:
        d->setText(t.toUpper());
        return true;
    case 2:
        if (t.isEmpty()) {
            m_municipio->clear();
            m_provincia->clear();
            return true;
        }
        if (!Numeros::Es_Numerico(t))
            return Rechazar(indice, 6008, 5079);
        // The names are cleared because they may belong to the code typed before. For example
        // \"4802\" has four characters and is refused here, while \"48020\" goes on to the lookup.
        if (t.size() != 5) {
            m_municipio->clear();
            m_provincia->clear();
            return Rechazar(indice, 6007, 5216);
        }
        return Busca_Municipio(t);
    case 5: case 6:
        if (Numeros::Es_Numerico(t))
            return true;
        Aviso(6008, 5079);
        // Unlike the codes, a wrong entry here is replaced, by a selected \"0\", and the box still
        // refuses to be left this time.
        d->setText(QStringLiteral("0"));
        d->selectAll();
        return false;
    case 7:
        if (t.isEmpty()) {
            m_descripcion->clear();
            return true;
        }
        if (!Numeros::Es_Numerico(t))
            return Rechazar(indice, 6008, 5079);
        // Exactly three characters: \"55\" is refused and loses its description, \"551\" is looked
        // up.
        if (t.size() != 3) {
            m_descripcion->clear();
            return Rechazar(indice, 6007, 5217);
        }
        return Busca_CNAE(t);
    default:
        return true;
    }
}

bool FrmCETR::Busca_Municipio(const QString &codigo)
{
    QVariantList fila;
    const Cod_Retorno r = Consultas::Busca(m_estado.baseGeneral(),
                                           QStringLiteral("SELECT MUTANMUN, MUTAPROV FROM Tabla_Municipios"
                                                          " WHERE RNCECMUN = ?"),
                                           {codigo}, &fila);
    // value() gives an empty variant beyond the end of the list, so a row left empty by the query
    // clears both labels.
    m_municipio->setText(fila.value(0).toString());
    m_provincia->setText(fila.value(1).toString());
    return Codigo_Hallado(r, 2);
}

bool FrmCETR::Busca_CNAE(const QString &codigo)
{
    QVariantList fila;
    const Cod_Retorno r = Consultas::Busca(m_estado.baseGeneral(),
                                           QStringLiteral("SELECT CNAE93_G, CNAE93_T FROM CNAE93_DG WHERE CNAE93 = ?"),
                                           {codigo}, &fila);
    // Without the test for an empty row the label would show a lone \" - \".
    m_descripcion->setText(fila.isEmpty() ? QString()
                                          : fila.value(0).toString() + QStringLiteral(" - ") + fila.value(1).toString());
    return Codigo_Hallado(r, 7);
}

bool FrmCETR::Codigo_Hallado(Cod_Retorno r, int indice)
{
    // A code that could not be read was told so once: it keeps the focus, told as no wrong code.
    if (r == Cod_Retorno::NoExiste)
        return Rechazar(indice, 6007, 5217);
    return r == Cod_Retorno::Existe;
}

bool FrmCETR::Datos_Completos()
{
    // Box 6 is not in the list and may stay blank. Spaces alone count as missing, and the first
    // box missing takes the focus. Only presence is tested; the validity of the codes rests on
    // Dato_Sale.
    for (int i : {1, 2, 3, 4, 5, 7}) {
        if (m_dato[i]->text().trimmed().isEmpty()) {
            Aviso(6001, 5200);
            m_dato[i]->setFocus();
            return false;
        }
    }
    return true;
}

int FrmCETR::Siguiente_Numero() const
{
    bool ok = false;
    const QVariantList fila = Consultas::Fila(m_estado.baseKW(),
                                              QStringLiteral("SELECT MAX(QXCTNREN) AS NUMERO FROM DBQXKWCT WHERE ")
                                                  + CentrosAccion::Donde(),
                                              CentrosAccion::Clave(m_estado), &ok);
    if (!ok)
        return 0;
    // MAX over no rows is NULL, which toInt() turns into 0, so the first centre gets 1. With
    // centres 1, 2 and 3 the answer is 4; once 3 is deleted it is 3 again, which is why a number
    // alone does not identify a centre.
    return fila.value(0).toInt() + 1;
}

bool FrmCETR::Graba_Centro()
{
    RelojArena reloj;
    if (!Datos_Completos())
        return false;
    // Only a failed query is caught here. The number itself is thrown away, since the INSERT works
    // out its own.
    if (mbNuevo && Siguiente_Numero() <= 0)
        return false;
    const T_clsKW &a = m_estado.gtAccion;
    const QVariantList accion = CentrosAccion::Clave(m_estado);
    QVariantList datos{m_dato[1]->text(), m_dato[2]->text()};
    for (int i = 3; i <= 7; ++i)
        datos << m_dato[i]->text().toUpper();
    // Either store is a change of the action's rows: with it the action loses its validated mark.
    bool grabado = false;
    if (mbNuevo) {
        // A new centre takes the next number of the action's centres as it is added.
        grabado = Escribir_Detalle(this, m_estado, [&] {
            // Values bind by position: eight for the key columns, seven from `datos`, then the
            // action's key for the WHERE. An aggregate without GROUP BY returns one row even when
            // nothing matches, so the first centre is inserted too, with number 0 + 1.
            return Consultas::Ejecutar(
                m_estado.baseKW(),
                QStringLiteral("INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTSERV, QXCTTIPO, QXCTSUBTIPO, QXCTANIO,"
                               " QXCTNUMEXP, QXCTNRO, QXCTNREN, QXCTRAZSOC, QXCTMUN, QXCTTFNO, QXCTPC, QXCTPLA,"
                               " QXCTCNAE, QXCTNPD) SELECT ?, ?, ?, ?, ?, ?, ?, ?, ifnull(MAX(QXCTNREN), 0) + 1,"
                               " ?, ?, ?, ?, ?, ?, ? FROM DBQXKWCT WHERE ")
                    + CentrosAccion::Donde(),
                QVariantList{m_estado.nif(), m_estado.discrimi(), a.QXACSERV, a.QXACTIPO, a.QXACSUBTIPO, a.QXACANIO,
                             a.QXACNUMEXP, a.QXACNRO}
                    + datos + accion);
        });
    } else {
        // A centre changed keeps its key and the action's codes, and is stored only while it still
        // is the row the list read: one another copy deleted meanwhile, or stored again under its
        // number, is told and not written; the editor keeps what was typed, and the list below it
        // is read again.
        AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Fallo;
        grabado = Escribir_Detalle(
            this, m_estado,
            [&] {
                // The seven values of `datos` fill the SET; the action's key and then m_linea fill
                // the WHERE, in that order.
                return Consultas::Ejecutar(m_estado.baseKW(),
                                           QStringLiteral("UPDATE DBQXKWCT SET QXCTRAZSOC = ?, QXCTMUN = ?, QXCTTFNO = ?,"
                                                          " QXCTPC = ?, QXCTPLA = ?, QXCTCNAE = ?, QXCTNPD = ? WHERE ")
                                               + CentrosAccion::Donde() + QStringLiteral(" AND QXCTNREN = ?"),
                                           datos + accion + QVariantList{m_linea});
            },
            m_centro, AccionUsuario::Aviso::Grabar, &resultado);
        // Borrado() separates a centre that is gone from an action that is gone: the list is read
        // again only while its action exists.
        if (!grabado && resultado == AccionUsuario::Resultado::Sin_Padre && !m_estado.gcRegistro.Borrado())
            Carga_Grid();
    }
    if (!grabado)
        return false;
    // The list is read before it comes to the front, so it appears with the centre just stored.
    Carga_Grid();
    Editor(false);
    return true;
}

} // namespace kw04
