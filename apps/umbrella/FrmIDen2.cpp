/*
 * Second step of registering an entity: takes its number, name, department and classification,
 * checks them and stores the entity. An accepted number binds a grid to the rows of the register
 * table DBVNREAP that have the same number. The screen switches between a form mode, with the
 * navigation and checking buttons enabled, and a list mode, with the buttons beside the grid. The
 * shared ValoresAlta brings the legal form from step 1, keeps the boxes when the user goes back,
 * and records in entidadNueva whether the data were taken from a register row.
 */
#include "apps/umbrella/FrmIDen2.h"
#include "apps/umbrella/Asistente.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModDNI.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using ModUtil::Carga_Texto;
using Ventanas::Twips_A_Pixeles;

namespace {

// Left edge of the boxes, right of their labels (twips).
constexpr int kCajas = 2640;

QString Texto(const QVariant &v)
{
    return v.isValid() ? v.toString() : QString();
}

} // namespace

FrmIDen2::FrmIDen2(std::shared_ptr<ValoresAlta> valores, QWidget *parent)
    : QWidget(parent), m_valores(std::move(valores))
{
    setObjectName(QStringLiteral("FrmIDen2"));
    setFixedSize(Twips_A_Pixeles(11700), Twips_A_Pixeles(7410));
    auto strip = [this](const char *nombre, QRect sitio, BarraQK2::Estilo estilo) {
        auto *b = new BarraQK2(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setGeometry(sitio);
        b->setEstilo(estilo);
        return b;
    };
    m_titulo = strip("BarraQK21", Ventanas::Twips(240, 240, 11175, 300), BarraQK2::Estilo::Azul);
    m_titulo->setTituloNegrita(true);
    m_tituloIdent = strip("BarraQK22", Ventanas::Twips(600, 840, 10455, 240), BarraQK2::Estilo::Claro);
    m_tituloLista = strip("BarraQK23", Ventanas::Twips(600, 3480, 10455, 240), BarraQK2::Estilo::Claro);

    m_identificacion = new QGroupBox(this);
    m_identificacion->setObjectName(QStringLiteral("Identificacion"));
    m_identificacion->setGeometry(Ventanas::Twips(600, 1080, 10455, 2295));
    // Labels 2400 twips wide, for the longest of them in both languages; the boxes after them.
    const QRect etiquetas[5] = {Ventanas::Twips(120, 300, 2400, 300), Ventanas::Twips(3120, 300, 960, 300),
                                Ventanas::Twips(120, 780, 2400, 300), Ventanas::Twips(120, 1260, 2400, 300),
                                Ventanas::Twips(120, 1740, 2400, 300)};
    for (int i = 0; i < 5; ++i) {
        m_etiqueta[i] = new QLabel(m_identificacion);
        m_etiqueta[i]->setObjectName(QStringLiteral("Etiqueta(%1)").arg(i));
        m_etiqueta[i]->setGeometry(etiquetas[i]);
    }
    // The index of a box has the same meaning throughout the class: 0 legal form, 1 number, 2
    // check letter, 3 name, 4 department, 5 discriminator. The discriminator is never shown, so
    // its rectangle is empty.
    const int longitudes[6] = {1, 8, 1, 60, 60, 50};
    const QRect cajas[6] = {Ventanas::Twips(kCajas, 240, 375, 360), Ventanas::Twips(4200, 240, 1500, 360),
                            Ventanas::Twips(5715, 240, 375, 360), Ventanas::Twips(kCajas, 720, 5880, 360),
                            Ventanas::Twips(kCajas, 1200, 5880, 360), QRect()};
    for (int i = 0; i < 6; ++i) {
        m_dato[i] = new QLineEdit(m_identificacion);
        m_dato[i]->setObjectName(QStringLiteral("Dato(%1)").arg(i));
        m_dato[i]->setMaxLength(longitudes[i]);
        m_dato[i]->setGeometry(cajas[i]);
        QFont negrita = m_dato[i]->font();
        negrita.setBold(true);
        m_dato[i]->setFont(negrita);
        if (i == 1 || i == 2 || i == 0)
            m_dato[i]->setAlignment(Qt::AlignCenter);
        // Only the boxes the user can type in get these; box 0 is locked and box 5 hidden.
        if (i >= 1 && i <= 4) {
            Campos::Filtrar(m_dato[i], Campos::Filtro::Mayusculas);
            Campos::Resaltar(m_dato[i]);
        }
    }
    Campos::Bloquear(m_dato[0]);
    Campos::Colorear(m_dato[0], Campos::kColorBloqueado);
    m_dato[2]->setStyleSheet(QStringLiteral("color: #000080;"));
    m_dato[5]->setVisible(false);
    m_clasificacion = new QComboBox(m_identificacion);
    m_clasificacion->setObjectName(QStringLiteral("ClaEnt"));
    m_clasificacion->setGeometry(Ventanas::Twips(kCajas, 1680, 5880, 360));
    Campos::Resaltar(m_clasificacion);
    m_validar = new QPushButton(m_identificacion);
    m_validar->setObjectName(QStringLiteral("Validar"));
    m_validar->setGeometry(Ventanas::Twips(8640, 240, 1695, 495));
    m_busqueda = new QPushButton(m_identificacion);
    m_busqueda->setObjectName(QStringLiteral("Busqueda"));
    m_busqueda->setGeometry(Ventanas::Twips(8640, 840, 1695, 495));
    m_limpiar = new QPushButton(m_identificacion);
    m_limpiar->setObjectName(QStringLiteral("Limpiar"));
    m_limpiar->setGeometry(Ventanas::Twips(8640, 1440, 1695, 495));

    m_entidades = new QGroupBox(this);
    m_entidades->setObjectName(QStringLiteral("Entidades"));
    m_entidades->setGeometry(Ventanas::Twips(600, 3720, 10455, 2775));
    m_grid = new GridEX(m_entidades);
    m_grid->setObjectName(QStringLiteral("GridENT"));
    m_grid->setGeometry(Ventanas::Twips(120, 120, 8895, 2535));
    // Nothing is taken from the register's list, nor a new entity declared beside it, until it is
    // read.
    m_grid->setReleer([this] {
        RelojArena reloj;
        Carga_Listado();
    });
    // Buttons 3 and 5 depend on whether the list was read, so the current mode is applied again
    // when that changes.
    connect(m_grid, &GridEX::lecturaCambiada, this, [this] { Modo_Lista(m_modoLista); });

    const QRect botones[6] = {Ventanas::Twips(600, 6720, 1695, 600), Ventanas::Twips(7440, 6720, 1695, 600),
                              Ventanas::Twips(9360, 6720, 1695, 600), Ventanas::Twips(9120, 240, 1215, 615),
                              Ventanas::Twips(9120, 960, 1215, 615), Ventanas::Twips(9120, 1680, 1215, 615)};
    for (int i = 0; i < 6; ++i) {
        // The first three buttons sit on the window and the others inside the group box, so the
        // last three rectangles are relative to that box.
        m_boton[i] = new QPushButton(i < 3 ? static_cast<QWidget *>(this) : m_entidades);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setGeometry(botones[i]);
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    m_boton[0]->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_boton[1]->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_boton[2]->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(m_validar, &QPushButton::clicked, this, &FrmIDen2::Pulsar_Validar);
    connect(m_busqueda, &QPushButton::clicked, this, &FrmIDen2::Pulsar_Busqueda);
    connect(m_limpiar, &QPushButton::clicked, this, &FrmIDen2::Pulsar_Limpiar);
    connect(m_dato[1], &QLineEdit::returnPressed, this, [this] {
        if (Valida_Identificacion(true))
            Carga_Listado();
    });
    // The two boxes share one check on being left; the argument tells Salida which of them it is.
    ComprobacionSalida::Instalar(m_dato[1], [this] { return Salida(false); });
    ComprobacionSalida::Instalar(m_dato[2], [this] { return Salida(true); });
    // Back, cancel and clear store nothing: they act whatever the number or letter holds.
    for (QWidget *b : {static_cast<QWidget *>(m_boton[0]), static_cast<QWidget *>(m_boton[1]),
                       static_cast<QWidget *>(m_limpiar)})
        ComprobacionSalida::Sin_Comprobar(b);

    Carga_Textos();
    Prepara_Pantalla();
    Modo_Lista(false);
}

void FrmIDen2::Carga_Textos()
{
    m_titulo->setTitulo(QStringLiteral("2/2"));
    m_titulo->setSubtitulo(Carga_Texto(1020));
    m_tituloIdent->setTitulo(Carga_Texto(1022));
    m_tituloLista->setTitulo(Carga_Texto(1023));
    const int etiquetas[5] = {203, 204, 206, 207, 1024};
    for (int i = 0; i < 5; ++i)
        m_etiqueta[i]->setText(Carga_Texto(etiquetas[i]));
    const int botones[6] = {9017, 9018, 9019, 9020, 9018, 9021};
    for (int i = 0; i < 6; ++i)
        m_boton[i]->setText(Carga_Texto(botones[i]));
    m_validar->setText(Carga_Texto(9014));
    m_busqueda->setText(Carga_Texto(9015));
    m_limpiar->setText(Carga_Texto(9016));
}

// Relies on box 0 holding the legal form, so the answer counts only once Prepara_Pantalla has
// filled it.
bool FrmIDen2::Persona() const
{
    return m_dato[0]->text().trimmed().isEmpty();
}

// This and Con_Clasificacion decide which boxes show and which are required: P has a department
// only, G a classification only, Q and S both.
bool FrmIDen2::Con_Departamento() const
{
    const QString f = m_valores->formaJuridica;
    return f == u"P" || f == u"Q" || f == u"S";
}

bool FrmIDen2::Con_Clasificacion() const
{
    const QString f = m_valores->formaJuridica;
    return f == u"G" || f == u"Q" || f == u"S";
}

// The position in the combo is what gets stored, not the text number: for Q, text 1027 is index 0
// and 1031 is index 4. Reordering these texts would change the meaning of stored values. Other
// forms leave the combo empty.
void FrmIDen2::Carga_Clasificacion()
{
    const QString f = m_valores->formaJuridica;
    int desde = 0, hasta = -1;
    if (f == u"G")
        desde = 1025, hasta = 1026;
    else if (f == u"Q")
        desde = 1027, hasta = 1031;
    else if (f == u"S")
        desde = 1032, hasta = 1033;
    for (int n = desde; n <= hasta && desde > 0; ++n)
        m_clasificacion->addItem(Carga_Texto(n));
    // Qt selects the first item added to an empty combo; resetting to -1 lets Datos_Completos
    // notice that the user chose nothing.
    m_clasificacion->setCurrentIndex(-1);
}

// Fits the screen to the legal form. It runs at opening and again from Pulsar_Limpiar, so the
// combo is emptied before it is filled and the boxes are moved to fixed places, not by an offset.
void FrmIDen2::Prepara_Pantalla()
{
    m_clasificacion->clear();
    Carga_Clasificacion();
    m_dato[0]->setText(m_valores->formaJuridica);
    const bool persona = m_valores->formaJuridica.isEmpty();
    m_etiqueta[0]->setVisible(!persona);
    m_dato[0]->setVisible(!persona);
    m_dato[2]->setVisible(persona);
    m_etiqueta[3]->setVisible(Con_Departamento());
    m_dato[4]->setVisible(Con_Departamento());
    m_etiqueta[4]->setVisible(Con_Clasificacion());
    m_clasificacion->setVisible(Con_Clasificacion());
    // A person has no legal form box, so the number takes its place and the letter box follows. As
    // right() is left + width - 1, adding 2 leaves one free pixel: a box at 100 of width 50 ends
    // at 149 and the next starts at 151.
    if (persona) {
        m_etiqueta[1]->move(Twips_A_Pixeles(120), m_etiqueta[1]->y());
        m_dato[1]->move(Twips_A_Pixeles(kCajas), m_dato[1]->y());
        m_dato[2]->move(m_dato[1]->geometry().right() + 2, m_dato[1]->y());
        m_dato[2]->setFocusPolicy(Qt::StrongFocus);
    } else {
        m_dato[2]->setFocusPolicy(Qt::NoFocus);
    }
}

void FrmIDen2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_activada) {
        // Once per opening: the values kept by "Anterior" come back only here, so a message box
        // closing later never puts them over what the user typed since.
        m_activada = true;
        Al_Activar();
    }
}

// Puts back what the user had entered before returning to step 1. An empty number means there is
// nothing to restore.
void FrmIDen2::Al_Activar()
{
    const ValoresAlta &v = *m_valores;
    if (v.nif.isEmpty()) {
        m_dato[1]->setFocus();
        return;
    }
    m_dato[1]->setText(v.nif);
    // The letter is not kept in ValoresAlta, so it is worked out again from the number.
    m_dato[2]->setText(v.formaJuridica.isEmpty()
                           ? ModDNI::Calcula_Letra(ModDNI::Es_Extranjero(v.nif), m_dato[0]->text(),
                                                   QStringLiteral("0") + v.nif)
                           : QString());
    // isVisibleTo tells whether the combo would show with this window, whatever the window's own
    // state at that moment.
    if (m_clasificacion->isVisibleTo(this))
        m_clasificacion->setCurrentIndex(v.clasificacion);
    m_dato[5]->setText(v.discrimi);
    m_dato[3]->setText(v.razonSocial);
    m_dato[4]->setText(v.departamento);
    // Must follow the boxes, since the search key is built from them. With a department form it
    // may also replace the name just restored.
    Carga_Listado();
    // The boxes are locked when the deciding one is filled: the department for P, Q and S, the
    // name for the others. A Q entity with a name but no department stays open.
    const bool departamento = m_dato[4]->isVisibleTo(this);
    if ((!m_dato[3]->text().isEmpty() && !departamento) || (!m_dato[4]->text().isEmpty() && departamento))
        Cajas_Activas(false);
}

void FrmIDen2::Avisar(int titulo, int texto, int tipo)
{
    ModVaCo::gcMensaje->Mostrar(Carga_Texto(titulo), Carga_Texto(texto), tipo, clsMensaje::BotonAceptar,
                                ModVaCo::gtAjustes.letraIdioma);
}

// Gathers the boxes for AltaEntidad as they stand, untrimmed. The classification is -1 when none
// is chosen, and `nueva` comes from the shared values, not from a box.
AltaEntidad::Datos FrmIDen2::Datos() const
{
    AltaEntidad::Datos d;
    d.formaJuridica = m_dato[0]->text();
    d.numero = m_dato[1]->text();
    d.nombre = m_dato[3]->text();
    d.departamento = m_dato[4]->text();
    d.discriminador = m_dato[5]->text();
    d.clasificacion = m_clasificacion->currentIndex();
    d.nueva = m_valores->entidadNueva;
    return d;
}

// For a person the typed letter must equal the calculated one, ignoring case, before AltaEntidad
// checks the number; its result 0 means accepted. Each refusal found here is reported with a
// message. Salida passes false for `moverFoco`, because it keeps the focus through its own return
// value.
bool FrmIDen2::Valida_Identificacion(bool moverFoco)
{
    const AltaEntidad::Datos d = Datos();
    const QString numero = d.numero.trimmed();
    const QString clave = AltaEntidad::Clave_NIF(d);
    bool extranjero = ModDNI::Es_Extranjero(numero);
    if (Persona()) {
        const QString esperada = ModDNI::Calcula_Letra(extranjero, m_dato[0]->text(), clave);
        if (esperada != m_dato[2]->text().toUpper()) {
            Avisar(6005, 5045);
            if (moverFoco)
                m_dato[2]->setFocus();
            return false;
        }
    }
    return AltaEntidad::Valida_NIF(d, extranjero, m_dato[2]->text(),
                                   [this](int t, int x) { Avisar(t, x, clsMensaje::Error); })
           == 0;
}

// Leaving the number box (or the letter box): a typed identification is checked and the
// register list bound; a refused one empties the list and keeps the focus.
bool FrmIDen2::Salida(bool letra)
{
    QLineEdit *caja = m_dato[letra ? 2 : 1];
    // Locked boxes hold data already settled, so leaving them checks nothing.
    if (!caja->isEnabled())
        return true;
    // Without its letter a person is not identified, so rows listed for an earlier entry are
    // removed, yet the user may leave.
    if (letra && caja->text().isEmpty()) {
        m_grid->Limpiar();
        return true;
    }
    // A person's number cannot be checked until the letter is typed; the check then happens on
    // leaving the letter box.
    if (!letra && (caja->text().isEmpty() || (Persona() && m_dato[2]->text().isEmpty())))
        return true;
    if (Valida_Identificacion(false)) {
        Carga_Listado();
        return true;
    }
    m_grid->Limpiar();
    return false;
}

// Drops the key's first character and compares the rest with the last eight characters of
// ReaNifDni, so a key A12345678 finds each row ending in 12345678, whatever its first character.
// The list can therefore hold several entities, told apart by form and discriminator.
void FrmIDen2::Carga_Listado()
{
    // The register is looked up by the number of the key the entity would be stored under.
    const QString numero = AltaEntidad::Clave_NIF(Datos()).mid(1).trimmed();
    m_grid->setBaseDatos(ModVaCo::Base_General());
    m_grid->setOrigen(QStringLiteral("SELECT ReaForJur, substr(ReaNifDni, -8) AS NIF, ReaRazSocNom, DEPARTAMENTO,"
                                     " ReaDiscri FROM DBVNREAP WHERE substr(ReaNifDni, -8) = ?"
                                     " ORDER BY ReaNifDni, ReaDiscri"),
                      {numero});
    m_grid->Reenlazar();
    // The layout below addresses columns 1 to 5, so it is skipped when the grid did not get them.
    if (m_grid->columnas() < 5)
        return;
    m_grid->setTitulo(1, Carga_Texto(209));
    m_grid->setTitulo(2, Carga_Texto(210));
    m_grid->setTitulo(3, Carga_Texto(211));
    m_grid->setTitulo(4, QStringLiteral("DEPARTAMENTO"));
    m_grid->setTitulo(5, QString());
    // Name and department can share one width because only one of them is visible. A grid of 8895
    // twips leaves about 7095 for it.
    const int resto = Ventanas::Pixeles_A_Twips(m_grid->width()) - 1800;
    m_grid->setAnchoTwips(1, 300);
    m_grid->setAnchoTwips(2, 1000);
    m_grid->setAnchoTwips(3, resto);
    m_grid->setAnchoTwips(4, resto);
    m_grid->setColumnaVisible(1, false);
    m_grid->setColumnaVisible(3, !Con_Departamento());
    m_grid->setColumnaVisible(4, Con_Departamento());
    m_grid->setColumnaVisible(5, false);
    // For forms with a department the name column is hidden, and the name found in the register
    // replaces whatever the name box held.
    if (Con_Departamento() && m_grid->filas() > 0)
        m_dato[3]->setText(Texto(m_grid->valor(3)));
}

// Covers the four boxes the user types in. The classification is not among them: it follows
// Modo_Lista and can still be chosen while these are locked.
void FrmIDen2::Cajas_Activas(bool activas)
{
    for (int i = 1; i <= 4; ++i)
        m_dato[i]->setEnabled(activas);
}

// Swaps the two groups of buttons, so the user cannot go back, cancel or store while choosing from
// the list. The mode is remembered for the grid's lecturaCambiada signal, which applies it again.
void FrmIDen2::Modo_Lista(bool lista)
{
    m_modoLista = lista;
    for (int i = 0; i < 3; ++i)
        m_boton[i]->setEnabled(!lista);
    // Button 4, which leaves the list, works even when the read failed; otherwise the user would
    // be stuck in list mode.
    for (int i = 3; i < 6; ++i)
        m_boton[i]->setEnabled(lista && (i == 4 || m_grid->leida()));
    m_validar->setEnabled(!lista);
    m_busqueda->setEnabled(!lista);
    m_clasificacion->setEnabled(!lista);
}

void FrmIDen2::Pulsar_Validar()
{
    if (!Valida_Identificacion(true))
        return;
    CajaSistema::Mostrar(ModVaCo::gtAjustes.letraIdioma == u"C" ? QStringLiteral("Validación") : QStringLiteral("Balidatu"),
                         Carga_Texto(5106), CajaSistema::Icono::Ninguno, this);
}

// Reads nothing itself: the grid already holds the rows of the last accepted number. The boxes are
// locked so that the number cannot drift away from the rows listed.
void FrmIDen2::Pulsar_Busqueda()
{
    if (m_dato[1]->text().trimmed().isEmpty())
        return;
    Modo_Lista(true);
    Cajas_Activas(false);
}

// Starts the step again under the same legal form, as box 0 is not cleared.
void FrmIDen2::Pulsar_Limpiar()
{
    for (int i = 1; i <= 5; ++i) {
        m_dato[i]->clear();
        m_dato[i]->setEnabled(true);
    }
    if (m_clasificacion->isVisibleTo(this))
        m_clasificacion->setCurrentIndex(-1);
    // Binding the grid to an empty source removes the rows of the number just cleared.
    m_grid->setOrigen(QString());
    m_grid->Reenlazar();
    // A register row taken earlier had set this to false, which no longer holds for empty boxes.
    m_valores->entidadNueva = true;
    Prepara_Pantalla();
}

// Last check before storing. Missing data and a wrong letter stop it at once, with the focus on
// the box to correct.
bool FrmIDen2::Datos_Completos()
{
    if (m_dato[3]->text().trimmed().isEmpty()) {
        Avisar(6004, 5052);
        m_dato[3]->setFocus();
        return false;
    }
    const QString forma = m_dato[0]->text();
    const bool departamento = forma == u"S" || forma == u"Q" || forma == u"P";
    if (departamento && m_dato[4]->text().trimmed().isEmpty()) {
        Avisar(6004, 5050);
        m_dato[4]->setFocus();
        return false;
    }
    // The box is hidden for these forms; it is emptied before Datos() reads it so that no leftover
    // text is stored.
    if (!departamento)
        m_dato[4]->clear();
    const AltaEntidad::Datos d = Datos();
    if (Persona()) {
        bool extranjero = ModDNI::Es_Extranjero(d.numero.trimmed());
        if (ModDNI::Calcula_Letra(extranjero, forma, AltaEntidad::Clave_NIF(d)) != m_dato[2]->text().toUpper()) {
            Avisar(6005, 5045);
            m_dato[2]->setFocus();
            return false;
        }
    }
    bool extranjero = false;
    const int resultado = AltaEntidad::Valida_NIF(d, extranjero, m_dato[2]->text(),
                                                  [this](int t, int x) { Avisar(t, x, clsMensaje::Error); });
    // A refused number does not return at once, so a missing classification is reported in the
    // same attempt; `resultado` decides at the end.
    if (Con_Clasificacion() && m_clasificacion->currentIndex() < 0) {
        Avisar(6004, 5068);
        m_clasificacion->setFocus();
        return false;
    }
    return resultado == 0;
}

void FrmIDen2::Pulsar_Boton(int indice)
{
    RelojArena reloj;
    switch (indice) {
    // Going back keeps the boxes without checking them, so a half-typed entry survives. The letter
    // is left out because Al_Activar calculates it.
    case 0:
        m_valores->nif = m_dato[1]->text();
        m_valores->discrimi = m_dato[5]->text();
        m_valores->razonSocial = m_dato[3]->text();
        m_valores->departamento = m_dato[4]->text();
        if (m_clasificacion->isVisibleTo(this))
            m_valores->clasificacion = m_clasificacion->currentIndex();
        Asistente::Mostrar_Paso1(this, m_valores);
        break;
    case 1:
        Asistente::Volver_A_Lista(this);
        break;
    case 2:
        if (!Datos_Completos())
            return;
        // Checked before storing, so an entity already present is reported and the screen stays
        // open with its data.
        switch (AltaEntidad::Entidad_Duplicada(Datos())) {
        case Cod_Retorno::Existe:
            Avisar(6008, 5055, clsMensaje::Informacion);
            return;
        case Cod_Retorno::Error: // told once
            return;
        case Cod_Retorno::NoExiste:
            break;
        }
        // On failure the screen stays as it is and the current entity text is not touched.
        if (!AltaEntidad::Guarda_Entidad(Datos()))
            return;
        // The entity stored is the current one now: the status bar names it.
        if (MDIQX04 *mdi = MDIQX04::instancia())
            mdi->setTextoEntidad(FrmEntid::Texto_Entidad());
        Asistente::Volver_A_Lista(this);
        break;
    case 3:
        if (!m_grid->leida() || m_grid->filas() == 0)
            return;
        m_dato[1]->setText(Texto(m_grid->valor(2)));
        m_dato[5]->setText(Texto(m_grid->valor(5)));
        m_dato[3]->setText(Texto(m_grid->valor(3)));
        // The register query brings no letter, so it is calculated from the number taken.
        if (Persona())
            m_dato[2]->setText(ModDNI::Calcula_Letra(ModDNI::Es_Extranjero(m_dato[1]->text()), m_dato[0]->text(),
                                                     QStringLiteral("0") + m_dato[1]->text()));
        if (Con_Departamento())
            m_dato[4]->setText(Texto(m_grid->valor(4)));
        Modo_Lista(false);
        // From here on Datos() describes an entity taken from the register, and its boxes stay
        // locked until the user clears them or declares a new one.
        m_valores->entidadNueva = false;
        Cajas_Activas(false);
        break;
    case 4:
        Modo_Lista(false);
        // Leaving the list returns the boxes to their earlier state: open for a new entity, locked
        // if a register row had been taken.
        Cajas_Activas(m_valores->entidadNueva);
        break;
    case 5:
        if (!m_grid->leida())
            return;
        // Declares an entity beside those listed: the number stays, the hidden discriminator
        // becomes ZZ in place of any value from the register, and the boxes open for typing.
        m_dato[5]->setText(QStringLiteral("ZZ"));
        m_valores->entidadNueva = true;
        Modo_Lista(false);
        Cajas_Activas(true);
        break;
    default:
        break;
    }
}
