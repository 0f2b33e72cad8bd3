/*
 * Edits the people who teach the action, one kind at a time: own or external staff, fixed by the
 * mode in which the screen is opened. The kind chooses the title, filters the list and its total,
 * is written in each row stored and picks the budget amount handed back. Nuevo and Modificar fill
 * the panel and set m_nuevo, and Graba_Persona checks it and stores. Leaving the identity number
 * or its letter checks the pair and may offer data already stored for that number, with
 * m_dniAnterior remembering the number already dealt with. The cost is worked out from hours and
 * rate, not typed.
 */
#include "apps/training/screens/FrmPERSO.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ValidaNIF.h"
#include "libs/common/Numeros.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace kw04 {

namespace {

// Box numbers, the n of Dato(n). Box 6 goes by its bare number, and its text may be left empty.
constexpr int kDNI = 1, kLetra = 2, kNombre = 3, kApellidos = 4, kTitulacion = 5, kEntidad = 7, kAnios = 8,
              kHoras = 9, kImporteHora = 10, kCoste = 11;
// Columns of the list: the seven shown, then the hidden ones (the row's identity last).
const char *const kColumnas = "QXPEDNI, QXPELETRA, QXPENOMB, QXPEAPELLS, QXPENUMH, QXPEIMPH, QXPECOSHOR, QXPENIF,"
                              " QXPEDISCRIMI, QXPESERV, QXPETIPO, QXPESUBTIPO, QXPEANIO, QXPENUMEXP, QXPENRO,"
                              " QXPENPERS, QXPETITULA, QXPEFORCOM, QXPEENTIDAD, QXPEANIOSF, QXPEACTIVI, QXPETIPE";
// The place of QXPENPERS in kColumnas, counted from 1. Adding or moving a name there shifts this
// number and the ones in Modificar and Carga_Grid.
constexpr int kColPersona = 16;
// The action's teaching staff of both kinds, numbered in QXPENPERS.
const FilasDetalle kPersonas{QStringLiteral("DBQXKWPE"), QStringLiteral("QXPE"), QStringLiteral("QXPENPERS")};

// A text put in a box by the program: a long one shows from its beginning.
void Poner(QLineEdit *caja, const QString &texto)
{
    caja->setText(texto);
    caja->setCursorPosition(0);
}

// Tells by the first letter, X, T or W in either case, with leading blanks ignored. An empty
// number counts as national.
bool Extranjero(const QString &dni)
{
    const QString d = dni.trimmed().toUpper();
    return d.startsWith(u'X') || d.startsWith(u'T') || d.startsWith(u'W');
}

// Hours count as a whole number, a half to the even one.
qint64 Horas(const QString &texto)
{
    // nearbyint follows the current rounding mode, by default to the nearest with ties to even:
    // 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(Numero(texto)));
}

} // namespace

FrmPERSO::FrmPERSO(ModVarCon &estado, MDISoKaw &principal) : EditorCoste(estado, principal, QStringLiteral("FrmPERSO"))
{
    // Only this exact text means own staff; any other mode opens the screen for external staff.
    m_propio = m_estado.gsModo == u"Personal Propio";
    m_tipo = m_propio ? QStringLiteral("P") : QStringLiteral("E");
    m_grid = Lista(QStringLiteral("GridPER"));
    m_dato[0] = Caja_Total(QStringLiteral("Dato(0)"));
    const int longitud[8] = {0, 8, 1, 50, 100, 100, 100, 100};
    for (int i = 1; i <= 7; ++i)
        m_dato[i] = Caja_Texto(QStringLiteral("Dato(%1)").arg(i), longitud[i]);
    m_dato[kAnios] = Caja_Numero(QStringLiteral("Dato(8)"), 2, 5030, false);
    // Hours and rate both carry Calcula_Coste as their callback, so the cost follows whichever of
    // the two is edited.
    m_dato[kHoras] = Caja_Numero(QStringLiteral("Dato(9)"), 4, 5030, false, [this] { Calcula_Coste(); });
    m_dato[kImporteHora] = Caja_Numero(QStringLiteral("Dato(10)"), 10, 5030, true, [this] { Calcula_Coste(); });
    m_dato[kCoste] = Caja_Total(QStringLiteral("Dato(11)"));
    m_dato[kAnios]->setAlignment(Qt::AlignCenter);
    // Number and letter share one check, because neither can be judged without the other.
    for (int i : {kDNI, kLetra})
        ComprobacionSalida::Instalar(m_dato[i], [this] { return Sale_DNI(); });
    Botones_Lista();

    QGroupBox *editor = Paneles(m_grid, m_dato[0]);
    auto *g = new QGridLayout(editor);
    auto *dni = new QHBoxLayout;
    dni->addWidget(m_dato[kDNI]);
    dni->addWidget(m_dato[kLetra]);
    m_dato[kLetra]->setFixedWidth(40);
    dni->addStretch();
    g->addWidget(Etiqueta(1), 0, 0);
    g->addLayout(dni, 0, 1);
    // Number and letter share row 0 and caption 1, so from box 3 on the caption is one less than
    // the box and the row two less: box 3 has caption 2 in row 1, box 11 has caption 10 in row 9.
    for (int i = 3; i <= 11; ++i) {
        g->addWidget(Etiqueta(i - 1), i - 2, 0);
        g->addWidget(m_dato[i], i - 2, 1);
        if (i >= kAnios)
            m_dato[i]->setFixedWidth(140);
        if (i >= kImporteHora)
            g->addWidget(new QLabel(QStringLiteral("€"), editor), i - 2, 2);
    }
    g->setColumnStretch(3, 1);
    g->addLayout(Pie_Edicion(), 10, 0, 1, 4);
    g->setRowStretch(11, 1);

    Disponer({{m_paneles, 1}});

    connect(m_boton[1], &QPushButton::clicked, this, [this] {
        // Each kind has its own amount in the action, and the total shown covers that kind alone.
        Volver(m_propio ? m_estado.gtAccion.QXACCPP : m_estado.gtAccion.QXACCPE, m_dato[0]->text());
    });
    connect(m_boton[2], &QPushButton::clicked, this, [this] { Aceptar_Panel(Graba_Persona()); });
    connect(m_boton[4], &QPushButton::clicked, this, &FrmPERSO::Nuevo);
    connect(m_boton[5], &QPushButton::clicked, this, &FrmPERSO::Modificar);
    connect(m_boton[6], &QPushButton::clicked, this, &FrmPERSO::Borrar);
    Atar_Lectura(m_grid, [this] { Carga_Grid(); }, {m_boton[4], m_boton[5], m_boton[6]});

    Carga_Grid();
    Inicializa_Pantalla();
}

void FrmPERSO::Inicializa_Pantalla()
{
    // "C" gives the Spanish title and any other letter the Basque one.
    const bool castellano = m_estado.letra() == u"C";
    Titulo(m_propio ? (castellano ? QStringLiteral("Personal Propio") : QStringLiteral("Barneko Pertsonala"))
                    : (castellano ? QStringLiteral("Personal Externo") : QStringLiteral("Kanpoko Pertsonala")));
    // The position in this table is the caption's number, so the order matters.
    const int etiquetas[11] = {513, 504, 502, 503, 506, 507, 508, 509, 510, 511, 512};
    for (int i = 0; i < 11; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(i))->setText(Texto(etiquetas[i]));
}

void FrmPERSO::Carga_Grid()
{
    // The list and its total as the file stood at one moment: no store of another program between.
    const db::OneRead leer(m_estado.baseKW());
    const T_clsKW &a = m_estado.gtAccion;
    m_grid->setOrigen(QStringLiteral("SELECT %1, %2 FROM DBQXKWPE WHERE QXPENIF = ? AND QXPEDISCRIMI = ? AND QXPENRO = ?"
                                     " AND QXPETIPE = ?")
                          .arg(QLatin1String(kColumnas), db::identityColumn(kPersonas.tabla)),
                      {m_estado.nif(), m_estado.discrimi(), a.QXACNRO, m_tipo});
    // A list that could not be read has no columns to set and no total to show.
    if (!m_grid->Reenlazar()) {
        m_dato[0]->clear();
        return;
    }
    const int titulos[7] = {504, 505, 502, 503, 510, 511, 512};
    // Covers the 22 names of kColumnas. The hidden ones stay readable, and Modificar takes the
    // qualification, entity and years from them.
    for (int c = 1; c <= 22; ++c) {
        m_grid->setColumnaVisible(c, c <= 7);
        if (c <= 7)
            m_grid->setTitulo(c, Texto(titulos[c - 1]));
    }
    // Hours and amounts as the editor shows them; each column as wide as its title and values,
    // the surnames the rest of the list.
    m_grid->setFormato(5, GridEX::Formato::Entero);
    m_grid->setFormato(6, GridEX::Formato::Importe);
    m_grid->setFormato(7, GridEX::Formato::Importe);
    m_grid->setAnchoTwips(3, 1500);
    for (int c : {1, 2, 5, 6, 7})
        m_grid->ajustarAlContenido(c);
    // The header counts from 0, so section 3 is column 4, the surnames; the fixed width above is
    // for column 3, the first name.
    m_grid->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    if (m_grid->filas() > 0 && m_grid->filaActual() == 0)
        m_grid->primeraFila();
    m_dato[0]->setText(Total(Calcula_Total()));
}

std::optional<double> FrmPERSO::Calcula_Total()
{
    // Filters by kind like the list does, so the total agrees with the rows shown.
    return Suma(QStringLiteral("SELECT SUM(QXPECOSHOR) FROM DBQXKWPE WHERE QXPENIF = ? AND QXPEDISCRIMI = ?"
                               " AND QXPENRO = ? AND QXPETIPE = ?"),
                {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO, m_tipo});
}

void FrmPERSO::Nuevo()
{
    Modo_Lista(false);
    for (int i = 1; i <= 8; ++i)
        m_dato[i]->clear();
    // The zeros are only a start: Valida_Pantalla refuses 0 hours and a rate of 0, so both have to
    // be typed.
    for (int i : {kHoras, kImporteHora, kCoste})
        m_dato[i]->setText(QStringLiteral("0"));
    // Own staff belong to the entity itself, so its name is filled in and the box locked. For
    // external staff the box is open and empty.
    if (m_propio)
        Poner(m_dato[kEntidad], m_estado.entidad().DG_RAZSOCIAL.toUpper());
    Campos::Bloquear(m_dato[kEntidad], m_propio);
    m_nuevo = true;
    // With no earlier number, the first one typed counts as changed and is looked up.
    m_dniAnterior.clear();
    m_dato[kDNI]->setFocus();
}

void FrmPERSO::Modificar()
{
    if (m_grid->filaActual() < 1 || !Abrir_Fila(m_grid, kColPersona))
        return;
    Modo_Lista(false);
    // Each box takes the stored value unformatted: hours, rate and cost as their plain numbers,
    // every digit kept.
    const int columnas[12] = {0, 1, 2, 3, 4, 17, 18, 19, 20, 5, 6, 7};
    for (int i = 1; i <= 11; ++i) {
        const QVariant v = m_grid->valor(columnas[i]);
        Poner(m_dato[i], i >= kHoras && !v.isNull() ? CajaCifra::Texto_Plano(v.toDouble()) : v.toString());
    }
    m_persona = Fila_Leida(kPersonas, m_grid, kColPersona);
    // The stored number counts as already dealt with, so leaving the box unchanged doesn't offer
    // to replace the person's data.
    m_dniAnterior = m_dato[kDNI]->text();
    Campos::Bloquear(m_dato[kEntidad], m_propio);
    m_nuevo = false;
    m_dato[kDNI]->setFocus();
}

void FrmPERSO::Borrar()
{
    if (Borrar_Fila(kPersonas, m_grid, kColPersona, 5202))
        Carga_Grid();
}

bool FrmPERSO::Comprueba_DNI(bool vaciarLetra)
{
    // Answers true when Valida_NIF returns 0. On a refusal a national number always loses its
    // letter, while a foreign one loses it only if `vaciarLetra` is set, as it is when storing.
    // `nacional` keeps the answer from before the call.
    bool extranjero = Extranjero(m_dato[kDNI]->text());
    const bool nacional = !extranjero;
    if (ModDNI::Valida_NIF(extranjero, QString(), QStringLiteral("0") + m_dato[kDNI]->text().trimmed(),
                           m_dato[kLetra]->text().trimmed(), m_estado.letra(), this)
        == 0)
        return true;
    if (vaciarLetra || nacional)
        m_dato[kLetra]->clear();
    return false;
}

// Leaving the number or its letter with both filled checks them, then offers the data stored for
// the same number.
bool FrmPERSO::Sale_DNI()
{
    m_dato[kLetra]->setText(m_dato[kLetra]->text().toUpper());
    // An incomplete pair lets the user go on, or the letter could never be reached from the
    // number.
    if (m_dato[kDNI]->text().trimmed().isEmpty() || m_dato[kLetra]->text().trimmed().isEmpty())
        return true;
    if (!Comprueba_DNI(false)) {
        // The focus goes to the number even when the box being left was the letter.
        ComprobacionSalida::Enfocar_Al_Rechazar(m_dato[kDNI]);
        return false;
    }
    // Without this comparison every pass through the two boxes would ask again about data already
    // taken.
    if (m_dato[kDNI]->text() != m_dniAnterior)
        Busca_DNI(m_dato[kDNI]->text().trimmed());
    return true;
}

void FrmPERSO::Busca_DNI(const QString &dni)
{
    // Searches all the entity's actions and both kinds of staff, and uses one row. The order of
    // the columns is the order in which `f` is read below.
    const QVariantList f = Consultas::Fila(
        m_estado.baseKW(),
        QStringLiteral("SELECT QXPENOMB, QXPEAPELLS, QXPETITULA, QXPEFORCOM, QXPEENTIDAD, QXPEANIOSF FROM DBQXKWPE"
                       " WHERE QXPENIF = ? AND QXPEDISCRIMI = ? AND QXPEDNI = ?"),
        {m_estado.nif(), m_estado.discrimi(), dni});
    if (f.isEmpty())
        return;
    if (clsMensaje(this).Mostrar(QStringLiteral("Datos sugeridos"), Texto(5050), clsMensaje::Pregunta,
                                 clsMensaje::SiNo, m_estado.letra())
        != clsMensaje::Si)
        return;
    // Set only once the offer is accepted; after a no, leaving either box asks again.
    m_dniAnterior = m_dato[kDNI]->text();
    Poner(m_dato[kNombre], f.value(0).toString());
    Poner(m_dato[kApellidos], f.value(1).toString());
    Poner(m_dato[kTitulacion], f.value(2).toString());
    Poner(m_dato[6], f.value(3).toString());
    // The entity of own staff is locked and stays as it was filled in.
    if (!m_propio)
        Poner(m_dato[kEntidad], f.value(4).toString());
    Poner(m_dato[kAnios], f.value(5).toString());
}

// Cost of the person: whole hours times the rate, to the cent.
void FrmPERSO::Calcula_Coste()
{
    // With either factor empty there is no cost to show, so the box is emptied rather than left
    // with the old figure.
    if (m_dato[kHoras]->text().trimmed().isEmpty() || m_dato[kImporteHora]->text().trimmed().isEmpty()) {
        m_dato[kCoste]->clear();
        return;
    }
    // The hours are rounded before multiplying, as they will be stored: 12.5 hours at 20.10 count
    // as 12 and cost 241.20.
    m_dato[kCoste]->setText(Importe(Numeros::Redondea(double(Horas(m_dato[kHoras]->text()))
                                                      * Numero(m_dato[kImporteHora]->text()))));
}

bool FrmPERSO::Valida_Pantalla()
{
    auto falla = [this](int caja, int titulo, int texto) {
        Aviso(titulo, texto);
        m_dato[caja]->setFocus();
        return false;
    };
    auto vacio = [this](int caja) { return m_dato[caja]->text().trimmed().isEmpty(); };
    if (vacio(kDNI))
        return falla(kDNI, 6001, 5053);
    if (vacio(kLetra))
        return falla(kLetra, 6001, 5054);
    // Checked again here because the check on leaving lets an incomplete pair pass. A refused
    // letter is emptied, foreign or not.
    if (!Comprueba_DNI(true)) {
        m_dato[kDNI]->setFocus();
        return false;
    }
    // Each box with its own message, in the order in which they are asked for.
    const struct {
        int caja, texto;
    } obligatorios[] = {{kNombre, 5051}, {kApellidos, 5052}, {kTitulacion, 5055}, {kEntidad, 5056}, {kAnios, 5057},
                        {kHoras, 5059}};
    for (const auto &o : obligatorios)
        if (vacio(o.caja))
            return falla(o.caja, 6001, o.texto);
    // Tested after rounding, so half an hour counts as 0 and is refused.
    if (Horas(m_dato[kHoras]->text()) <= 0)
        return falla(kHoras, 6007, 5032);
    if (vacio(kImporteHora))
        return falla(kImporteHora, 6001, 5061);
    bool ok = false;
    // Read with `ok` so that a text that is no number gets a different message from a rate of zero
    // or less.
    const double importe = Numeros::Leer_Numero(m_dato[kImporteHora]->text(), &ok);
    if (!ok)
        return falla(kImporteHora, 6008, 5049);
    if (importe <= 0)
        return falla(kImporteHora, 6007, 5062);
    return true;
}

// A new person takes the next number of the action over both kinds, in the same transaction.
bool FrmPERSO::Graba_Persona()
{
    if (!Valida_Pantalla())
        return false;
    // Names and values are matched by position, so a column added to one list needs its value at
    // the same place in the other. The hours go in rounded, the cost as its box shows it and the
    // description cut to 100 characters; m_tipo, the last one, decides in which of the two lists
    // the person appears.
    const db::Columns datos{
        {QStringLiteral("QXPEDNI"), QStringLiteral("QXPELETRA"), QStringLiteral("QXPENOMB"), QStringLiteral("QXPEAPELLS"),
         QStringLiteral("QXPETITULA"), QStringLiteral("QXPEFORCOM"), QStringLiteral("QXPEENTIDAD"),
         QStringLiteral("QXPEANIOSF"), QStringLiteral("QXPEACTIVI"), QStringLiteral("QXPENUMH"), QStringLiteral("QXPEIMPH"),
         QStringLiteral("QXPECOSHOR"), QStringLiteral("QXPETIPE")},
        {m_dato[kDNI]->text(), m_dato[kLetra]->text(), m_dato[kNombre]->text().toUpper(),
         m_dato[kApellidos]->text().toUpper(), m_dato[kTitulacion]->text().toUpper(), m_dato[6]->text().toUpper(),
         m_dato[kEntidad]->text().toUpper(), m_dato[kAnios]->text(), m_desc->text().left(100),
         Horas(m_dato[kHoras]->text()), Numero(m_dato[kImporteHora]->text()), Numero(m_dato[kCoste]->text()), m_tipo}};
    return Grabar_Fila(kPersonas, datos, m_nuevo ? std::nullopt : std::optional(m_persona));
}

} // namespace kw04
