/*
 * Keeps the text boxes, labels and lists of one data-entry page in tables keyed by number, so that
 * a derived page can build itself from coordinates and refer to its controls by index. Texts
 * travel from the entity into the boxes through `Cargar` and back through `Guardar`; in between,
 * leaving a registered box runs `Dato_Salida`, which converts the case and calls the check stored
 * for that number. Database reads go through `Busca`, whose three outcomes (found, not found,
 * error) the checks keep apart. Boxes and labels have to be registered before the helpers that
 * look them up are called.
 */
#include "apps/umbrella/PaginaDatos.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/Multilinea.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModDNI.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <cmath>

using ModUtil::Carga_Texto;

PaginaDatos::PaginaDatos(int indice, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Ventana(%1)").arg(indice));
    setGeometry(Ventanas::Twips(120, 480, 9615, 6015));
}

// A number with no registered box, or one whose widget is neither kind of text box, gives an empty
// text, which the blank checks then count as a gap.
QString PaginaDatos::Texto(int indice) const
{
    QWidget *w = m_dato.value(indice);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return Multilinea::Texto(t);
    return {};
}

// The text is written only when it differs, because setting it on a line edit resets the cursor,
// the undo history and the modified mark even if the text is the same.
void PaginaDatos::Poner(int indice, const QString &texto)
{
    QWidget *w = m_dato.value(indice);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text() != texto)
            e->setText(texto);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
        if (Multilinea::Texto(t) != texto)
            Multilinea::Poner(t, texto);
    }
}

void PaginaDatos::Vaciar(std::initializer_list<int> cajas)
{
    for (int i : cajas)
        Poner(i, QString());
}

void PaginaDatos::Limpiar()
{
    for (const Campo &c : m_campos)
        Poner(c.dato, QString());
}

// `m_campos` is a span, so it views the derived page's array without owning it: that array must
// live as long as the page. Each entry pairs a box number with a pointer to a member of the
// entity.
void PaginaDatos::Cargar(const T_clsDG &entidad)
{
    for (const Campo &c : m_campos)
        Poner(c.dato, entidad.*c.campo);
}

// Only the fields listed in `m_campos` are overwritten; the rest of `entidad` keeps its values, so
// several pages can store into the same entity one after another.
void PaginaDatos::Guardar(T_clsDG &entidad) const
{
    for (const Campo &c : m_campos)
        entidad.*c.campo = Texto(c.dato);
}

bool PaginaDatos::Dato_Salida(int indice)
{
    // What the user typed goes to upper case (lower case in the e-mail boxes); a stored text the
    // user left untouched stays as it was stored.
    QWidget *w = m_dato.value(indice);
    auto *linea = qobject_cast<QLineEdit *>(w);
    auto *varias = qobject_cast<QPlainTextEdit *>(w);
    // A line edit is marked as modified by the user's typing and unmarked by `setText`, which is
    // how typed text is told from loaded text.
    if ((linea && linea->isModified()) || (varias && varias->document()->isModified())) {
        const QString texto = Texto(indice);
        Poner(indice, indice == 7 || indice == 34 ? texto.toLower() : texto.toUpper());
        // Cleared by hand because `Poner` writes nothing when the text already has the right case,
        // and the mark would then stay set.
        if (linea)
            linea->setModified(false);
        else
            varias->document()->setModified(false);
    }
    // A box without a stored check may be left freely. The check runs after the case conversion,
    // so it reads the converted text.
    const auto comprobacion = m_comprobaciones.constFind(indice);
    return comprobacion == m_comprobaciones.cend() || (*comprobacion)(indice);
}

// There is one check per box: a second call for the same number replaces the first. The check is
// looked up when the box is left, so it may be added before or after the box is registered.
void PaginaDatos::Al_Salir(std::initializer_list<int> cajas, const std::function<bool(int)> &comprobacion)
{
    for (int caja : cajas)
        m_comprobaciones.insert(caja, comprobacion);
}

// `Dato(caja)` must be registered already, since the search button is tied to it here.
// `Dato(siguiente)` is looked up only when a municipality is chosen, so that box may be created
// later.
void PaginaDatos::Fila_Municipio(int caja, int siguiente, int boton, const QString &sufijo, int etiqueta,
                                 int anchoEtiqueta, int x, int y)
{
    QPushButton *buscar = Boton_Busqueda(boton, caja, this, x + 960, y);
    QLabel *municipio = Rotulo_Dato(QStringLiteral("LblMUNICIPIO") + sufijo, this, x + 1440, y + 30, 4500);
    Etiqueta(etiqueta, this, 120, y + 390, anchoEtiqueta);
    QLabel *provincia = Rotulo_Dato(QStringLiteral("LblPROVINCIA") + sufijo, this, x, y + 390, 4500);
    Al_Salir({caja}, [this, municipio, provincia](int indice) {
        return Comprueba_Municipio(indice, municipio, provincia);
    });
    connect(buscar, &QPushButton::clicked, this,
            [=, this] { Elegir_Municipio(caja, municipio, provincia, siguiente); });
}

// Both boxes share one check, and its last argument tells which of the two is being left, because
// the focus has to be handled differently in each case.
void PaginaDatos::Al_Salir_Letra(int numero, int letra)
{
    Al_Salir({numero, letra}, [this, numero, letra](int indice) {
        return Comprueba_Letra(numero, letra, indice == letra);
    });
}

// --- Controls

namespace {

QLabel *Colocar(QLabel *l, const QString &nombre, int x, int y, int ancho, int alto)
{
    l->setObjectName(nombre);
    l->setGeometry(Ventanas::Twips(x, y, ancho, alto));
    return l;
}

} // namespace

QLabel *PaginaDatos::Rotulo(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto)
{
    return Colocar(new QLabel(padre), nombre, x, y, ancho, alto);
}

QLabel *PaginaDatos::Rotulo_Dato(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto)
{
    return Colocar(new EtiquetaDato(padre), nombre, x, y, ancho, alto);
}

// Labels taller than 300 twips wrap their text; the default height of 285 keeps a label on a
// single line.
QLabel *PaginaDatos::Registrar_Etiqueta(int n, QLabel *l, int alto)
{
    l->setWordWrap(alto > 300);
    m_etiqueta.insert(n, l);
    return l;
}

QLabel *PaginaDatos::Etiqueta(int n, QWidget *padre, int x, int y, int ancho, int alto)
{
    return Registrar_Etiqueta(n, Rotulo(QStringLiteral("Etiqueta(%1)").arg(n), padre, x, y, ancho, alto), alto);
}

QLabel *PaginaDatos::Etiqueta_Dato(int n, QWidget *padre, int x, int y, int ancho, int alto)
{
    return Registrar_Etiqueta(n, Rotulo_Dato(QStringLiteral("Etiqueta(%1)").arg(n), padre, x, y, ancho, alto), alto);
}

QLineEdit *PaginaDatos::Caja(int n, QWidget *padre, int x, int y, int ancho, int longitud)
{
    auto *e = new QLineEdit(padre);
    e->setGeometry(Ventanas::Twips(x, y, ancho, 315));
    // The length limits what is typed; a longer stored text is shown and stored whole.
    Campos::Filtrar(e, Campos::Filtro::Cualquiera, longitud);
    Registrar(n, e, true);
    return e;
}

void PaginaDatos::Filas(QWidget *padre, int anchoEtiqueta, int xCaja, std::initializer_list<Fila> filas)
{
    for (const Fila &f : filas) {
        Etiqueta(f.etiqueta, padre, 120, f.y + 30, anchoEtiqueta);
        Caja(f.caja, padre, xCaja, f.y, f.ancho, f.longitud);
    }
}

// The number is captured by value, so the one handler installed here serves whatever check
// `Al_Salir` holds for that number when the box is left.
void PaginaDatos::Registrar(int n, QWidget *caja, bool enterComoTab)
{
    caja->setObjectName(QStringLiteral("Dato(%1)").arg(n));
    m_dato.insert(n, caja);
    Campos::Resaltar(caja, true);
    if (enterComoTab)
        Campos::Enter_Como_Tab(caja);
    ComprobacionSalida::Instalar(caja, [this, n] { return Dato_Salida(n); });
}

QPushButton *PaginaDatos::Boton(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setGeometry(Ventanas::Twips(x, y, ancho, alto));
    return b;
}

QPushButton *PaginaDatos::Boton_Busqueda(int n, int caja, QWidget *padre, int x, int y)
{
    QPushButton *b = Boton(QStringLiteral("Boton(%1)").arg(n), padre, x, y, 375, 315);
    b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Reached with a click: Tab goes on from the code box to the next box.
    b->setFocusPolicy(Qt::ClickFocus);
    ComprobacionSalida::Comprobar_Al_Seguir(Dato(caja), b);
    return b;
}

GridEX *PaginaDatos::Lista(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto)
{
    auto *g = new GridEX(padre);
    g->setObjectName(nombre);
    g->setGeometry(Ventanas::Twips(x, y, ancho, alto));
    m_listas << g;
    connect(g, &GridEX::lecturaCambiada, this, &PaginaDatos::listasCambiadas);
    return g;
}

// A page without lists answers true, so it never holds the screen back.
bool PaginaDatos::Listas_Leidas() const
{
    return std::all_of(m_listas.begin(), m_listas.end(), [](const GridEX *g) { return g->leida(); });
}

// The labels named in the pairs must have been registered first, since the looked-up pointer is
// used without a test.
void PaginaDatos::Poner_Etiquetas(const QList<QPair<int, int>> &textos)
{
    for (const auto &[etiqueta, texto] : textos)
        m_etiqueta[etiqueta]->setText(Carga_Texto(texto));
}

// --- Messages and queries

void PaginaDatos::Avisar(int titulo, int texto, int tipo)
{
    ModVaCo::gcMensaje->Mostrar(Carga_Texto(titulo), Carga_Texto(texto), tipo, clsMensaje::BotonAceptar,
                                ModVaCo::gtAjustes.letraIdioma);
}

// An answer other than yes, whatever it is, counts as no.
bool PaginaDatos::Preguntar(int titulo, int texto)
{
    return ModVaCo::gcMensaje->Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Pregunta,
                                       clsMensaje::SiNo, ModVaCo::gtAjustes.letraIdioma)
           == clsMensaje::Si;
}

// The database, query and key are set before `Reenlazar`, which uses them; titles and hidden
// columns come after it, once the column count shows that the columns they refer to exist. On
// false the list is left without titles.
bool PaginaDatos::Enlazar(GridEX *grid, const QString &sql, const char *tabla, const QStringList &clave, int columnas,
                          const QList<QPair<int, int>> &titulos, std::initializer_list<int> ocultas)
{
    grid->setBaseDatos(ModVaCo::Base_General());
    grid->header()->setSectionsMovable(false);
    grid->setOrigen(sql, Clave_Entidad());
    grid->setTablaEdicion(QString::fromLatin1(tabla), clave);
    grid->Reenlazar();
    if (grid->columnas() < columnas)
        return false;
    for (const auto &[columna, texto] : titulos)
        grid->setTitulo(columna, Carga_Texto(texto));
    for (int columna : ocultas)
        grid->setColumnaVisible(columna, false);
    return true;
}

Cod_Retorno PaginaDatos::Busca(const QString &sql, const QVariantList &parametros, QStringList *fila)
{
    QVariantList leida;
    const Cod_Retorno r = ModVaCo::gcAdo->Busca(ModVaCo::Base_General(), sql, parametros, &leida);
    if (fila) {
        // Emptied first, whatever the outcome, so a caller reusing the list does not see an
        // earlier row's texts.
        fila->clear();
        for (const QVariant &v : std::as_const(leida))
            *fila << (v.isValid() ? v.toString() : QString());
    }
    return r;
}

// A failed read also answers false, so a key is taken as free only when the query positively found
// no row.
bool PaginaDatos::Clave_Libre(const QString &sql, const QVariantList &parametros, int titulo, int texto)
{
    const Cod_Retorno r = Busca(sql, parametros);
    if (r == Cod_Retorno::Existe)
        Avisar(titulo, texto);
    return r == Cod_Retorno::NoExiste;
}

QVariantList PaginaDatos::Clave_Entidad()
{
    return {ModVaCo::gtEntidad.DG_NIF, ModVaCo::gtEntidad.DG_DISCRIMI};
}

bool PaginaDatos::Filas_Guardadas(T_FilasDG &filas)
{
    const T_clsDG &e = ModVaCo::gtEntidad;
    if (!ModVaCo::gcDG->Recuperar_Filas_Entidad(e.DG_NIF, e.DG_DISCRIMI, ModVaCo::Base_General(), filas))
        return false;
    // Rows of another entity stored since under the key are not the current entity's.
    if (filas.entidad)
        filas.entidad = AccionUsuario::Guardado(ModVaCo::Base_General(), clsDG::Padre_Entidad(e)).value_or(true);
    return true;
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4.
qint64 PaginaDatos::Entero(const QString &texto)
{
    return qint64(std::nearbyint(Numeros::Leer_Numero(texto)));
}

// The foreign-number test gets the number as typed, while the calculation gets it with a zero in
// front: "12345678" is passed as "012345678".
QString PaginaDatos::Letra_De(const QString &dni)
{
    return ModDNI::Calcula_Letra(ModDNI::Es_Extranjero(dni), QString(), QStringLiteral("0") + dni);
}

// --- Checks the pages share

std::optional<PaginaDatos::Hueco> PaginaDatos::Primer_Blanco(std::initializer_list<Hueco> huecos) const
{
    // The order of the list decides which gap is reported, and a box holding only spaces counts as
    // blank.
    for (const Hueco &h : huecos) {
        if (Texto(h.foco).trimmed().isEmpty())
            return h;
    }
    return std::nullopt;
}

// Gaps are looked for in a fixed order and the first one ends the search, so the postcode is
// examined only once the municipality is known to exist.
std::optional<PaginaDatos::Hueco> PaginaDatos::Hueco_Domicilio(int municipio, int textoBlanco, int postal) const
{
    if (Texto(municipio).trimmed().isEmpty())
        return Hueco{6004, textoBlanco, municipio};
    switch (Busca(QStringLiteral("SELECT RNCECMUN FROM Tabla_Municipios WHERE RNCECMUN = ?"), {Texto(municipio)})) {
    case Cod_Retorno::Existe:
        break;
    case Cod_Retorno::NoExiste:
        return Hueco{6005, 5034, municipio};
    case Cod_Retorno::Error:
        return Hueco::Sin_Comprobar();
    }
    return Primer_Blanco({{6005, 5027, postal}});
}

bool PaginaDatos::Comprueba_Municipio(int indice, QLabel *municipio, QLabel *provincia)
{
    const QString t = Texto(indice);
    // Text that is not a number is refused before the labels are touched, so they go on showing
    // the previous municipality.
    if (!t.isEmpty() && !Numeros::Es_Numerico(t)) {
        Avisar(6006, 5028);
        return false;
    }
    // With "2807", four digits, both labels are cleared, the message is shown and the focus stays;
    // an empty box clears them too but may be left.
    if (t.size() != 5) {
        municipio->clear();
        provincia->clear();
        if (t.isEmpty())
            return true;
        Avisar(6005, 5033);
        return false;
    }
    // A municipality that could not be read keeps the focus, untold as unknown.
    QStringList fila;
    const Cod_Retorno r = Busca(QStringLiteral("SELECT MUTANMUN, MUTAPROV FROM Tabla_Municipios WHERE RNCECMUN = ?"),
                                {t}, &fila);
    // `value` gives an empty text past the end of the list, so both labels go blank when no row
    // was read.
    municipio->setText(fila.value(0));
    provincia->setText(fila.value(1));
    if (r == Cod_Retorno::NoExiste)
        Avisar(6005, 5034);
    return r == Cod_Retorno::Existe;
}

FrmBuMun::Opciones PaginaDatos::Busqueda_Municipio()
{
    FrmBuMun::Opciones o;
    o.base = ModVaCo::Base_Auxiliar();
    o.letra = ModVaCo::gtAjustes.letraIdioma;
    return o;
}

// Closing the search without a choice leaves the box, the labels and the focus as they were.
void PaginaDatos::Elegir_Municipio(int indice, QLabel *municipio, QLabel *provincia, int siguiente)
{
    const std::optional<Municipio> m = FrmBuMun::Elegir(Busqueda_Municipio(), this);
    if (!m)
        return;
    Poner(indice, m->codigo);
    municipio->setText(m->nombre);
    provincia->setText(m->provincia);
    Dato(siguiente)->setFocus();
}

bool PaginaDatos::Comprueba_Letra(int numero, int letra, bool saliendoDeLaLetra)
{
    const QString n = Texto(numero);
    // Without a number the letter has no meaning, so it is emptied and the box may be left. A
    // number without a letter is accepted here as well.
    if (n.trimmed().isEmpty()) {
        Poner(letra, QString());
        return true;
    }
    if (Texto(letra).trimmed().isEmpty())
        return true;
    if (Letra_De(n) == Texto(letra).toUpper())
        return true;
    Avisar(6005, 5037);
    Poner(letra, QString());
    // Leaving the number box, false is enough to keep the focus there. Leaving the letter box,
    // false would hold the focus on the letter, so the exit is allowed and the focus is sent to
    // the number afterwards.
    if (!saliendoDeLaLetra)
        return false;
    // The zero delay lets the focus change in progress finish before this one starts. The number
    // box is the timer's context, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, Dato(numero), [caja = Dato(numero)] { caja->setFocus(); });
    return true;
}
