/*
 * Builds page 1 of the project form from three tables, moves the project's values between the
 * boxes and m_estado.gtProyecto, and checks the codes typed. The constructor makes the widgets
 * first, then fills the type and category lists, then shows the stored values. From then on the
 * boxes hold the working copy, and gtProyecto changes only when pm_Recoge_Datos copies them back.
 * The leave checks and the searches act on the boxes alone. Going on to page 2 collects the data
 * and then needs both a type and a category.
 */
#include "apps/infrastructure/FrmPN1.h"
#include "apps/shared/Multilinea.h"
#include "apps/infrastructure/Consultas.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmBuRes.h"
#include "apps/infrastructure/ModFunci.h"
#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/FrmBuMun.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace {

using Teclas = Campos::Filtro;

// The one-line boxes of the page, each named after the field of the project it holds.
struct Campo {
    // Doubles as the widget's object name, by which Linea finds the box again; the constructor
    // asks for several of these names, so a renamed row must be renamed there too.
    const char *nombre;
    // Pointer to member, so that the same row serves to load the box from the project and to store
    // it back.
    QString T_clsJZ::*campo;
    int maximo;
    Qt::Alignment alineacion;
    Teclas teclas;
    bool seleccionar;
    QRect sitio;
};

// A row added here is created, loaded and collected by the three loops over the table, with no
// other code. Rows also set the order in which the boxes are made, which is Qt's starting tab
// order.
const Campo kCampos[] = {
    {"QXPRDNIRESP", &T_clsJZ::QXPRDNIRESP, 8, Qt::AlignHCenter, Teclas::Mayusculas, false, {220, 104, 80, 22}},
    {"QXPRLETRARESP", &T_clsJZ::QXPRLETRARESP, 1, Qt::AlignHCenter, Teclas::Mayusculas, true, {304, 104, 24, 22}},
    {"QXPRRESP", &T_clsJZ::QXPRRESP, 50, Qt::AlignLeft, Teclas::Mayusculas, false, {332, 104, 400, 22}},
    {"QXPRDOMRES", &T_clsJZ::QXPRDOMRES, 50, Qt::AlignLeft, Teclas::Mayusculas, false, {220, 130, 400, 22}},
    {"QXPRCPRES", &T_clsJZ::QXPRCPRES, 5, Qt::AlignHCenter, Teclas::Digitos, true, {672, 130, 60, 22}},
    {"QXPRMUNRES", &T_clsJZ::QXPRMUNRES, 5, Qt::AlignHCenter, Teclas::Digitos, true, {220, 156, 60, 22}},
    {"QXPRTFNORES", &T_clsJZ::QXPRTFNORES, 15, Qt::AlignHCenter, Teclas::Mayusculas, false, {220, 182, 130, 22}},
    {"QXPRFAXRES", &T_clsJZ::QXPRFAXRES, 15, Qt::AlignHCenter, Teclas::Mayusculas, false, {404, 182, 130, 22}},
    {"QXPRMAILRES", &T_clsJZ::QXPRMAILRES, 50, Qt::AlignLeft, Teclas::Cualquiera, false, {220, 208, 400, 22}},
    {"QXPRACTUA_DOMI", &T_clsJZ::QXPRACTUA_DOMI, 50, Qt::AlignLeft, Teclas::Mayusculas, false, {220, 358, 400, 22}},
    {"QXPRACTUA_MUNI", &T_clsJZ::QXPRACTUA_MUNI, 5, Qt::AlignHCenter, Teclas::Digitos, true, {220, 384, 60, 22}},
    {"QXPRACTUA_CPOS", &T_clsJZ::QXPRACTUA_CPOS, 5, Qt::AlignHCenter, Teclas::Digitos, true, {672, 384, 60, 22}},
};

// The boxes of several lines: the short description, the action's name and its description.
struct Larga {
    const char *nombre;
    // As in Campo, but these boxes are read and written through Multilinea, not with plain text().
    QString T_clsJZ::*campo;
    int maximo;
    QRect sitio;
};
const Larga kLargas[] = {
    {"QXPRDESPRO", &T_clsJZ::QXPRDESPRO, 150, {220, 62, 556, 36}},
    {"QXPRACTUA_TXT", &T_clsJZ::QXPRACTUA_TXT, 255, {220, 234, 556, 36}},
    {"QXPRACTUA_DESC", &T_clsJZ::QXPRACTUA_DESC, 0, {220, 274, 556, 56}},
};

// The labels of the page, left of their boxes.
struct Rotulo {
    int texto;
    QRect sitio;
};
// Each number is a text for Carga_Texto. 205 stands twice because both postcode boxes, at heights
// 130 and 384, carry the same label.
const Rotulo kRotulos[] = {
    {702, {12, 62, 200, 36}},   {202, {12, 104, 200, 22}}, {203, {12, 130, 200, 22}}, {205, {628, 130, 40, 22}},
    {204, {12, 156, 200, 22}},  {206, {12, 182, 200, 22}}, {207, {360, 182, 40, 22}}, {208, {12, 208, 200, 22}},
    {209, {12, 234, 200, 36}},  {210, {12, 274, 200, 56}}, {212, {12, 358, 200, 22}}, {213, {12, 384, 200, 22}},
    {205, {628, 384, 40, 22}},  {314, {12, 410, 200, 22}}, {303, {12, 436, 200, 22}},
};

QLineEdit *Nombre_Municipio(QWidget *padre, const QString &nombre, const QRect &sitio)
{
    QLineEdit *c = Controles::Caja_Bloqueada(padre, nombre, sitio);
    c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return c;
}

// Row 0 is the blank one Llenar puts first and -1 is a list with no rows, so both give an empty
// code; from row 1 on, the code is the row's data, not its visible text.
QString Codigo_Elegido(const QComboBox *lista)
{
    return lista->currentIndex() > 0 ? lista->currentData().toString() : QString();
}

// The blank first row is what lets "nothing chosen" be index 0, on which Codigo_Elegido and
// mbDatosObligatorios rely. Refilling drops whatever was selected.
void Llenar(QComboBox *lista, const Consultas::Entradas &entradas)
{
    lista->clear();
    lista->addItem(QString(), QString());
    for (const Consultas::Entrada &e : entradas)
        lista->addItem(e.descripcion, e.codigo);
    lista->setCurrentIndex(0);
}

} // namespace

FrmPN1::FrmPN1(FlujoProyecto &flujo) : PaginaJZ(flujo, QStringLiteral("FrmPN1"), QStringLiteral("1 / 5"), 201)
{
    for (const Rotulo &r : kRotulos)
        Controles::Etiqueta(this, Carga_Texto(r.texto), r.sitio);
    QLabel *localizacion = Controles::Etiqueta(this, Carga_Texto(211), QRect(12, 336, 700, 18));
    QFont negrita = localizacion->font();
    negrita.setBold(true);
    localizacion->setFont(negrita);

    for (const Larga &l : kLargas)
        Controles::Caja_Larga(this, QLatin1String(l.nombre), l.maximo, l.sitio);
    findChild<QPlainTextEdit *>(QStringLiteral("QXPRACTUA_DESC"))->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const Campo &c : kCampos) {
        Controles::Caja(this, QLatin1String(c.nombre), c.maximo, c.sitio, c.alineacion, c.seleccionar, c.teclas);
    }
    // These lookups must follow the loop above: before it the boxes do not exist and Linea would
    // give null.
    m_dni = Linea("QXPRDNIRESP");
    m_letra = Linea("QXPRLETRARESP");
    m_munRes = Linea("QXPRMUNRES");
    m_munActua = Linea("QXPRACTUA_MUNI");
    m_nombreMunRes = Nombre_Municipio(this, QStringLiteral("txtMUNIResponsable"), QRect(314, 156, 418, 22));
    m_nombreMunActua = Nombre_Municipio(this, QStringLiteral("txtMuniNotif"), QRect(314, 384, 300, 22));

    // Names and addresses are kept in capitals, the e-mail in small letters.
    for (const char *nombre : {"QXPRRESP", "QXPRDOMRES", "QXPRACTUA_DOMI"}) {
        QLineEdit *c = Linea(nombre);
        Campos::Al_Dejar(c, [c] { c->setText(c->text().toUpper()); });
    }
    QLineEdit *correo = Linea("QXPRMAILRES");
    // The action's name and description, made first, read after the responsible person's rows.
    Foco::Orden({correo, findChild<QPlainTextEdit *>(QStringLiteral("QXPRACTUA_TXT")),
                 findChild<QPlainTextEdit *>(QStringLiteral("QXPRACTUA_DESC")), Linea("QXPRACTUA_DOMI")});
    Campos::Al_Dejar(correo, [correo] { correo->setText(correo->text().toLower()); });
    // Both boxes run the same check because either may be the last one typed; while the other is
    // still empty it lets the user leave.
    ComprobacionSalida::Instalar(m_dni, [this] { return Comprueba_Letra(); });
    ComprobacionSalida::Instalar(m_letra, [this] { return Comprueba_Letra(); });
    ComprobacionSalida::Instalar(m_munRes, [this] { return Comprueba_Municipio(m_munRes, m_nombreMunRes); });
    ComprobacionSalida::Instalar(m_munActua, [this] { return Comprueba_Municipio(m_munActua, m_nombreMunActua); });

    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("TIPO"));
    m_tipo->setGeometry(220, 410, 512, 22);
    m_categoria = new QComboBox(this);
    m_categoria->setObjectName(QStringLiteral("CATEGORIA"));
    m_categoria->setGeometry(220, 436, 512, 22);
    for (QComboBox *lista : {m_tipo, m_categoria})
        Campos::Resaltar(lista);
    // activated comes only from the user's choice, so the setCurrentIndex calls in pm_Carga_Textos
    // do not refill the categories. Row 0 carries no type and is ignored.
    connect(m_tipo, &QComboBox::activated, this, [this](int i) {
        if (i > 0)
            pm_Carga_Categorias(m_tipo->itemData(i).toString());
    });

    QPushButton *recuperar = Boton(12, 214, QRect(740, 100, 36, 30));
    recuperar->setText(QString());
    recuperar->setIcon(Iconos::Icono(QStringLiteral("DATOSGEN")));
    // Search button i sits between its code box and its name box: for i = 0, the code ends at 220
    // + 60 = 280, the button covers 284 to 310 and the name starts at 314. The index is the one
    // Pulsar_BotonBusc expects.
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("BotonBusc(%1)").arg(i));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        b->setGeometry(284, i == 0 ? 155 : 383, 26, 24);
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_BotonBusc(i); });
    }
    Boton(0, 9011, QRect(508, 466, 130, 32));
    Boton(1, 9004, QRect(646, 466, 130, 32));

    pm_Carga_Textos();
    RelojArena reloj;
    pm_Carga_Datos();
}

// Gives null when no one-line box has that name, and callers use the result unchecked, so the name
// must be a row of kCampos.
QLineEdit *FrmPN1::Linea(const char *nombre) const
{
    return findChild<QLineEdit *>(QLatin1String(nombre));
}

// The order matters: types are filled before the stored one is selected, and categories are filled
// for that type before theirs is. Selection goes by description; when findText gives -1, std::max
// turns it into 0, the blank row.
void FrmPN1::pm_Carga_Textos()
{
    pm_Carga_Tipos();
    const T_clsJZ &p = m_estado.gtProyecto;
    if (!p.QXPRTIPOACTUACION.trimmed().isEmpty())
        m_tipo->setCurrentIndex(std::max(
            0, m_tipo->findText(Consultas::Descripcion(m_estado.baseJZ(), m_estado.castellano(), p.QXPRTIPOACTUACION))));
    pm_Carga_Categorias(p.QXPRTIPOACTUACION);
    if (!p.QXPRCATEGORIA.trimmed().isEmpty())
        m_categoria->setCurrentIndex(std::max(
            0, m_categoria->findText(Consultas::Descripcion(m_estado.baseJZ(), m_estado.castellano(), p.QXPRCATEGORIA))));
    // Once the project has items, its type and category stay as they are.
    // Items that could not be read keep them as they are too.
    const bool libres = ModFunci::Tiene_Hechos(m_estado.baseJZ(), m_estado.nif(), m_estado.discrimi(),
                                               p.QXPRSUBTIPO, m_estado.Con_Sus_Filas().QXPRIDPRO)
        == false;
    // Disabling stops only the user: pm_Recoge_Datos still reads the selected rows of both lists.
    m_tipo->setEnabled(libres);
    m_categoria->setEnabled(libres);
}

// When the types cannot be had the list stays without rows, which mbDatosObligatorios treats as
// nothing chosen.
void FrmPN1::pm_Carga_Tipos()
{
    if (const auto tipos = Consultas::Tipos(m_estado.baseJZ(), m_estado.castellano()))
        Llenar(m_tipo, *tipos);
}

// A successful fill returns the category to the blank row, so after picking a type the user must
// choose the category again.
void FrmPN1::pm_Carga_Categorias(const QString &tipo)
{
    if (const auto categorias = Consultas::Categorias(m_estado.baseJZ(), m_estado.castellano(), tipo))
        Llenar(m_categoria, *categorias);
}

// The boxes are filled before the two lookups at the end, which take their codes from the boxes
// and not from the project.
void FrmPN1::pm_Carga_Datos()
{
    Mostrar_Proyecto();
    const T_clsJZ &p = m_estado.gtProyecto;
    for (const Larga &l : kLargas)
        Multilinea::Poner(findChild<QPlainTextEdit *>(QLatin1String(l.nombre)), p.*l.campo);
    for (const Campo &c : kCampos)
        Linea(c.nombre)->setText(p.*c.campo);
    // The names of the stored codes; a code the table lacks shows no name until it is corrected.
    pm_Busca_Municipio(m_munRes->text(), m_nombreMunRes, false);
    pm_Busca_Municipio(m_munActua->text(), m_nombreMunActua, false);
}

// The mirror of pm_Carga_Datos over the same tables. It checks nothing, and the municipality names
// are left out because they are derived from the codes.
void FrmPN1::pm_Recoge_Datos()
{
    T_clsJZ &p = m_estado.gtProyecto;
    for (const Larga &l : kLargas)
        p.*l.campo = Multilinea::Texto(findChild<QPlainTextEdit *>(QLatin1String(l.nombre)));
    for (const Campo &c : kCampos)
        p.*c.campo = Linea(c.nombre)->text();
    p.QXPRTIPOACTUACION = Codigo_Elegido(m_tipo);
    p.QXPRCATEGORIA = Codigo_Elegido(m_categoria);
}

// Stops at the first list without a choice, type before category, and marks it; telling the user
// is left to the caller.
bool FrmPN1::mbDatosObligatorios()
{
    for (QComboBox *lista : {m_tipo, m_categoria}) {
        if (lista->currentIndex() <= 0) {
            lista->setFocus();
            Campos::Colorear(lista, Campos::kColorFoco);
            return false;
        }
    }
    return true;
}

void FrmPN1::Aviso(int titulo, int texto)
{
    clsMensaje(this).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Exclamacion,
                             clsMensaje::BotonAceptar, m_estado.letra());
}

// True lets the user leave the box. The typed letter is compared in capitals, so a small one is
// accepted.
bool FrmPN1::Comprueba_Letra()
{
    const QString dni = m_dni->text();
    const QString letra = m_letra->text();
    if (dni.trimmed().isEmpty() || letra.trimmed().isEmpty())
        return true;
    if (ModFunci::Letra_Esperada(dni) == letra.toUpper())
        return true;
    Aviso(6005, 5103);
    // The DNI is left as typed; the letter is the one to type again.
    m_letra->clear();
    // With the letter now empty the next check passes at its first test, so the user can still go
    // back and correct the DNI.
    ComprobacionSalida::Enfocar_Al_Rechazar(m_letra);
    return false;
}

// True lets the user leave the box. Codigo_Municipio's result picks the case: -1 passes with no
// name, 5028 and 5033 refuse and are also the numbers of the texts shown, and anything else is
// looked up in the table.
bool FrmPN1::Comprueba_Municipio(QLineEdit *codigo, QLineEdit *nombre)
{
    switch (ModFunci::Codigo_Municipio(codigo->text())) {
    case -1:
        nombre->clear();
        return true;
    case 5028:
        Aviso(6006, 5028);
        return false;
    case 5033:
        nombre->clear();
        Aviso(6005, 5033);
        return false;
    default:
        return pm_Busca_Municipio(codigo->text(), nombre, true);
    }
}

bool FrmPN1::pm_Busca_Municipio(const QString &codigo, QLineEdit *nombre, bool avisar)
{
    QString municipio;
    // An empty code counts as unknown without a query.
    const Cod_Retorno r =
        codigo.isEmpty() ? Cod_Retorno::NoExiste : Consultas::Municipio(m_estado.baseAX(), codigo, municipio);
    // municipio starts empty, so a lookup that finds nothing also wipes the name of the previous
    // code.
    nombre->setText(municipio);
    // A municipality that could not be read was told once, and is no unknown code.
    if (r == Cod_Retorno::NoExiste && avisar)
        Aviso(6005, 5034);
    return r == Cod_Retorno::Existe;
}

void FrmPN1::Pulsar_Boton(int i)
{
    switch (i) {
    case 0:
        Salir_Sin_Grabar();
        break;
    case 1:
        // Collected before the check, so after a refusal gtProyecto already holds what was typed;
        // the check itself looks at the lists.
        pm_Recoge_Datos();
        if (!mbDatosObligatorios()) {
            Aviso(6004, 5125);
            return;
        }
        m_flujo.Ir(2, QStringLiteral("GridSO"));
        break;
    case 12:
        Recuperar_Responsable();
        break;
    default:
        break;
    }
}

void FrmPN1::Recuperar_Responsable()
{
    const std::optional<Representante> r = FrmBuRepresentante::Elegir(FrmBuRes::Opciones(m_estado), this);
    // Nothing was picked: the page stays as it was.
    if (!r)
        return;
    m_dni->setText(r->dni);
    m_letra->setText(r->letra);
    Linea("QXPRRESP")->setText(r->nombre);
    Linea("QXPRDOMRES")->setText(r->domicilio);
    m_munRes->setText(r->municipio);
    // An empty municipality is dealt with apart, since pm_Busca_Municipio would report it as an
    // unknown code. A code without a name stays in its box, with the focus there to correct it.
    if (r->municipio.isEmpty())
        m_nombreMunRes->clear();
    else if (!pm_Busca_Municipio(r->municipio, m_nombreMunRes, true))
        m_munRes->setFocus();
    Linea("QXPRCPRES")->setText(r->codPostal);
    Linea("QXPRTFNORES")->setText(r->telefono);
    Linea("QXPRFAXRES")->setText(r->fax);
    Linea("QXPRMAILRES")->setText(r->email);
}

void FrmPN1::Pulsar_BotonBusc(int i)
{
    FrmBuMun::Opciones opciones;
    opciones.base = m_estado.baseAX();
    opciones.letra = m_estado.letra();
    opciones.buscarAlAbrir = true;
    opciones.dobleClicElige = true;
    opciones.avisarSinFilas = false;
    QLineEdit *codigo = i == 0 ? m_munRes : m_munActua;
    QLineEdit *nombre = i == 0 ? m_nombreMunRes : m_nombreMunActua;
    // The chosen row brings code and name together, so no lookup is needed; without a choice both
    // boxes keep their contents.
    if (const std::optional<Municipio> m = FrmBuMun::Elegir(opciones, this)) {
        codigo->setText(m->codigo);
        nombre->setText(m->nombre);
    }
    // Done with or without a choice, so the user carries on from the code box and its check runs
    // on leaving it.
    codigo->setFocus();
}

} // namespace jz04
