/*
 * Shows and collects the target group and the persons to insert, and displays the participant
 * counts in three tabs, each with a women's and a men's grid. The constructor builds the widgets
 * empty; Leer_Filas then reads the project's totals, fills the boxes and has Carga_Tabs fill the
 * grids and sums. Porcentaje recalculates the share from the typed persons and the m_mostrado copy
 * of the project, so that copy has to be set before it runs. Boton_Click first collects the boxes
 * into gtProyecto, then moves to another step or rereads one cell and replaces this screen with
 * FrmPNILI41. The buttons, the blocks and the age codes are tied together by index arithmetic,
 * which must stay the same where it is built and where it is decoded.
 */
#include "apps/employment/insertion/FrmPNILI4.h"
#include "apps/employment/insertion/FrmPNILI41.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

// The three breakdowns of the participants: their columns, headings and column width.
struct Pestana {
    int titulo;
    // Column names of DBQXILCO, in the same order as cabeceras: the constructor and Carga_Tab pair
    // heading, grid column and total by position.
    QStringList campos;
    QStringList cabeceras; // fixed headings; a number is a text number
    int ancho;             // twips of each column
};

const Pestana &pestana(int tab)
{
    // The column widths keep the three grids about equally wide: 5 x 1325 = 6625, 3 x 2200 = 6600
    // and 4 x 1656 = 6624 twips.
    static const Pestana p[3] = {
        {243,
         {"QXZJ_DESE_6", "QXZJ_DESE_612", "QXZJ_DESE_1224", "QXZJ_DESE_24", "QXZJ_DESE_0"},
         {"< 6", "6 - 12", "12 -24", "> 24", "237"},
         1325},
        {141, {"QXZJ_DISCA", "QXZJ_EXCLU", "QXZJ_RESTO"}, {"254", "255", "256"}, 2200},
        {244, {"QXZJ_EST_I", "QXZJ_EST_II", "QXZJ_EST_III", "QXZJ_EST_IV"}, {"I", "II", "III", "IV"}, 1656},
    };
    return p[tab];
}

// The EDAD codes in grid row order. They must match the bands listed in Carga_Tab's query, sorted:
// row 4 is code 9, not 4.
const QString kEdades[4] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("9")};

QString texto(const QString &cabecera)
{
    bool numero = false;
    const int n = cabecera.toInt(&numero);
    // "237" becomes text 237, while "< 6" or "III" does not parse as a number and is shown as it
    // stands. The limit of 100 keeps a small plain number usable as a literal heading.
    return numero && n > 100 ? Carga_Texto(n) : cabecera;
}

QLineEdit *total(QWidget *padre, const QString &nombre, int ancho, const QColor &color = Qt::blue, bool negrita = false)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    Cajas::Bloqueada(c, false);
    c->setAlignment(Qt::AlignRight);
    QPalette p = c->palette();
    p.setColor(QPalette::Text, color);
    c->setPalette(p);
    if (negrita) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    c->setFixedWidth(ancho);
    return c;
}

QLabel *etiqueta(QWidget *padre, const QString &t, const QString &nombre = {})
{
    auto *l = new QLabel(t, padre);
    if (!nombre.isEmpty())
        l->setObjectName(nombre);
    return l;
}

// The same two colours as the heading of FrmPNILI41, written there as #804000 and #008000, so that
// a cell's dialog matches the block it was opened from.
const QColor kMujeres{128, 64, 0};
const QColor kHombres{0, 128, 0};

} // namespace

FrmPNILI4::FrmPNILI4(ModVaCo &estado, Insercion &insercion)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI4"), QStringLiteral("4/6"), Carga_Texto(211)),
      m_insercion(insercion)
{
    // Target group, persons to insert and their share.
    auto *fila = new QHBoxLayout;
    m_colec = new QLineEdit(this);
    m_colec->setObjectName(QStringLiteral("QXZJ_COLEC"));
    m_colec->setFixedWidth(30);
    auto *buscar = Controles::Buscar(this, 3);
    connect(buscar, &QPushButton::clicked, this, [this] { Boton_Click(3); });
    m_colectivo = new QLineEdit(this);
    m_colectivo->setObjectName(QStringLiteral("COLECTIVO"));
    // Ties the code box and the description box together; the returned object also serves the
    // search button and the check in showEvent.
    m_cajaColectivo = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::Colectivos, m_colec, m_colectivo, nullptr,
                                          false, true);
    m_riesgo = new QLineEdit(this);
    m_riesgo->setObjectName(QStringLiteral("QXZJ_DESC_RIESG"));
    Cajas::Texto(m_riesgo, 50);
    // Hidden, but still part of the data path: Leer_Filas fills it and Recoge_Datos reads it back,
    // so the project's text passes through this box.
    m_riesgo->setVisible(false);
    auto *riesgo = etiqueta(this, Carga_Texto(186), QStringLiteral("Etiqueta(1)"));
    riesgo->setVisible(false);
    m_numins = new QLineEdit(this);
    m_numins->setObjectName(QStringLiteral("QXZJ_NUMINS"));
    Cajas::Numero(m_numins, 9, true, true);
    m_numins->setFixedWidth(80);
    // The share follows the typed number once the box is left or Enter is pressed, not at each
    // keystroke.
    connect(m_numins, &QLineEdit::editingFinished, this, [this] { Porcentaje(); });
    m_porins = new QLineEdit(this);
    m_porins->setObjectName(QStringLiteral("QXZJ_PORINS"));
    Cajas::Bloqueada(m_porins);
    m_porins->setAlignment(Qt::AlignRight);
    m_porins->setFixedWidth(50);
    fila->addWidget(etiqueta(this, Carga_Texto(141), QStringLiteral("Etiqueta(0)")));
    fila->addWidget(m_colec);
    fila->addWidget(buscar);
    fila->addWidget(m_colectivo, 1);
    fila->addSpacing(12);
    fila->addWidget(etiqueta(this, Carga_Texto(210), QStringLiteral("Etiqueta(2)")));
    fila->addWidget(m_numins);
    fila->addWidget(m_porins);
    fila->addWidget(etiqueta(this, Carga_Texto(253).toUpper(), QStringLiteral("Etiqueta(3)")));
    m_cuerpo->addLayout(fila);

    // The statistics.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabEstadisticas"));
    const int fila_ = Ventanas::Twips_A_Pixeles(300);
    // Wide enough for a total of ten digits.
    const int anchoTotal = Ventanas::Twips_A_Pixeles(1200);
    for (int t = 0; t < 3; ++t) {
        const Pestana &p = pestana(t);
        const int n = int(p.campos.size());
        const int anchoCol = Ventanas::Twips_A_Pixeles(p.ancho);
        auto *pagina = new QWidget;
        auto *g = new QGridLayout(pagina);
        g->setContentsMargins(6, 4, 6, 4);
        g->setVerticalSpacing(0);
        g->setHorizontalSpacing(0);
        g->addWidget(etiqueta(pagina, Carga_Texto(236).toUpper()), 0, 0);
        for (int c = 0; c < n; ++c) {
            auto *cab = etiqueta(pagina, texto(p.cabeceras.at(c)));
            cab->setAlignment(Qt::AlignCenter);
            cab->setWordWrap(true);
            cab->setFixedWidth(anchoCol);
            if (t == 2)
                cab->setToolTip(Carga_Texto(257 + c));
            g->addWidget(cab, 0, 1 + c);
        }
        auto *cabTotal = etiqueta(pagina, Carga_Texto(217).toUpper());
        cabTotal->setAlignment(Qt::AlignCenter);
        g->addWidget(cabTotal, 0, n + 1);

        QStringList totalesP;
        for (int s = 0; s < 2; ++s) {
            // Blocks are numbered tab * 2 + sex, so the men's block of the second tab is 1 * 2 + 1
            // = 3. Carga_Tab and Boton_Click use the same formula.
            Bloque *b = &m_bloques[t * 2 + s];
            b->sexo = s == 0 ? QStringLiteral("M") : QStringLiteral("H");
            const QString x = s == 0 ? QStringLiteral("M") : QStringLiteral("H");
            const QColor color = s == 0 ? kMujeres : kHombres;
            // Each block takes six grid rows: its band, four ages and the column totals. Women use
            // rows 1 to 6 and men rows 7 to 12, which is why the line goes in row 13 and the
            // totals of both sexes in row 14.
            const int base = 1 + s * 6; // first row of the block
            auto *banda = etiqueta(pagina, Carga_Texto(s == 0 ? 238 : 240).toUpper());
            banda->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background-color: %1; padding: 1px 4px;")
                                     .arg(color.name()));
            g->addWidget(banda, base, 0);
            b->grid = new GridEX(pagina);
            b->grid->setObjectName(QStringLiteral("Grid1%1(%2)").arg(x).arg(t));
            b->grid->setHeaderHidden(true);
            b->grid->setFrameShape(QFrame::NoFrame);
            b->grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            b->grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Read with a click, left by the keyboard; not a Tab stop between the boxes.
            b->grid->setFocusPolicy(Qt::ClickFocus);
            b->grid->setColoresSeleccion(Qt::white, Qt::black); // a count, not a row to choose
            // With both scroll bars off, the grid must be exactly four rows high or a band would
            // be cut off. This is a first estimate; Carga_Tab sets the height again from the real
            // row height.
            b->grid->setFixedSize(anchoCol * n, 4 * fila_);
            // The project's counts, read again only while it is still its stored row.
            b->grid->setReleer([this] { Releer(); });
            g->addWidget(b->grid, base + 1, 1, 4, n);
            for (int r = 0; r < 4; ++r) {
                auto *edad = etiqueta(pagina, r == 3 ? Carga_Texto(237) : QStringList{"< 25", "25 - 45", "> 45"}.at(r));
                b->filas[r] = total(pagina, QStringLiteral("TOTAL%1V%2(%3)").arg(x).arg(r + 1).arg(t), anchoTotal);
                // Buttons 0 to 3 are taken by the steps and the search, so the cells start at 4,
                // with eight per tab. The second tab, men, second age gives 4 + 8 + 4 + 1 = 17,
                // and the last cell is 4 + 16 + 4 + 3 = 27.
                const int indice = 4 + t * 8 + s * 4 + r;
                auto *celda = new QPushButton(QStringLiteral("..."), pagina);
                celda->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
                celda->setToolTip(Carga_Texto(245 + s * 4 + r));
                celda->setFixedWidth(30);
                b->celdas[r] = celda;
                connect(celda, &QPushButton::clicked, this, [this, indice] { Boton_Click(indice); });
                for (QWidget *w : {static_cast<QWidget *>(edad), static_cast<QWidget *>(b->filas[r]),
                                   static_cast<QWidget *>(celda)}) {
                    w->setFixedHeight(fila_);
                    // Kept so that Carga_Tab can give these widgets the height of the grid's rows
                    // and keep them level with their band.
                    b->alineados << w;
                }
                g->addWidget(edad, base + 1 + r, 0);
                g->addWidget(b->filas[r], base + 1 + r, n + 1);
                g->addWidget(celda, base + 1 + r, n + 2);
            }
            g->addWidget(etiqueta(pagina, Carga_Texto(s == 0 ? 239 : 241).toUpper()), base + 5, 0);
            for (int c = 0; c < n; ++c) {
                auto *ct = total(pagina, QStringLiteral("TOTAL%1H%2(%3)").arg(x).arg(c + 1).arg(t), anchoCol);
                b->columnas << ct;
                g->addWidget(ct, base + 5, 1 + c);
            }
            b->total = total(pagina, QStringLiteral("TOTAL%1V5(%2)").arg(x).arg(t), anchoTotal, color, true);
            g->addWidget(b->total, base + 5, n + 1);
        }
        auto *raya = new QFrame(pagina);
        raya->setFrameShape(QFrame::HLine);
        g->addWidget(raya, 13, 0, 1, n + 3);
        g->addWidget(etiqueta(pagina, Carga_Texto(242).toUpper()), 14, 0);
        for (int c = 0; c < n; ++c) {
            m_personas[t] << total(pagina, QStringLiteral("TOTALP%1(%2)").arg(c + 1).arg(t), anchoCol, Qt::black);
            g->addWidget(m_personas[t].last(), 14, 1 + c);
        }
        // The overall total must be appended after the column totals: Carga_Tab and Porcentaje
        // reach it with last(), and Carga_Tab writes the columns at positions 0 to n - 1.
        m_personas[t] << total(pagina, QStringLiteral("TOTALP6(%1)").arg(t), anchoTotal, Qt::black, true);
        g->addWidget(m_personas[t].last(), 14, n + 1);
        g->setColumnStretch(n + 3, 1);
        g->setRowStretch(15, 1);
        m_tabs->addTab(pagina, Carga_Texto(p.titulo));
    }
    m_cuerpo->addWidget(m_tabs, 1);

    m_estudios = new QGroupBox(QStringLiteral("(*)"), this);
    m_estudios->setObjectName(QStringLiteral("fraEstudios"));
    auto *leyenda = new QHBoxLayout(m_estudios);
    leyenda->setContentsMargins(6, 0, 6, 2);
    for (int i = 0; i < 4; ++i)
        leyenda->addWidget(etiqueta(m_estudios, Carga_Texto(257 + i)));
    m_cuerpo->addWidget(m_estudios);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int t) { m_estudios->setVisible(t == 2); });
    // Boton_Click remembers the tab before opening a cell, so the screen comes back on the tab the
    // user left.
    m_tabs->setCurrentIndex(m_estado.giTabEstadisticas);
    // Set by hand as well, because currentChanged is not emitted when the saved tab is 0 and the
    // first tab is already the current one.
    m_estudios->setVisible(m_estado.giTabEstadisticas == 2);

    Anadir_Pasos(9003, 9004);

}

void FrmPNILI4::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    CajaCodigo::Comprobar_Al_Mostrar({m_cajaColectivo});
}

// The participants and the share to insert as the stored cells give them now: another copy of the
// program may have changed them while a cell's dialog was open.
void FrmPNILI4::Leer_Filas()
{
    // The totals and the counts beside them as the file stood at one moment.
    db::OneRead leyendo(m_estado.Base_ZJ());
    m_insercion.Leer_Totales();
    // Both the project copy and the m_numins text must be in place before Carga_Tabs, since that
    // call ends in Porcentaje, which works from them.
    const T_clsIL &p = m_mostrado = m_estado.gtProyecto;
    m_colec->setText(p.QXZJ_COLEC);
    m_riesgo->setText(p.QXZJ_DESC_RIESG);
    m_numins->setText(QString::number(qint64(p.QXZJ_NUMINS)));
    m_porins->setText(QString::number(qint64(p.QXZJ_PORINS)));
    Carga_Tabs();
}

bool FrmPNILI4::Carga_Tabs()
{
    bool leidas = true;
    // Carga_Tab stands on the left of the && so that it runs for each tab even after one has
    // failed; the other way round, a failed tab would leave the later ones unfilled.
    for (int t = 0; t < 3; ++t)
        leidas = Carga_Tab(t) && leidas;
    // Without participants the stored share stays in its box. A total that could not be read is
    // empty rather than "0", so it passes this test, but Porcentaje then reads it as 0 and
    // returns.
    if (m_personas[0].last()->text() != u"0")
        Porcentaje();
    return leidas;
}

void FrmPNILI4::Releer()
{
    RelojArena reloj;
    // The totals read only once the counts were (a file still held asks nothing more), with them
    // and the project's check in one read: another copy may have changed them since the screen
    // showed, and may store again meanwhile.
    bool leidos = false;
    if (!m_insercion.Lee_Junto_O_Cierra(this, [&] { leidos = Leer_Cuentas(); }) || !leidos)
        return;
    // Leer_Cuentas has already run Porcentaje through Carga_Tabs, but with the earlier copy of the
    // project. The share is worked out again here, after the copy has been renewed.
    m_mostrado = m_estado.gtProyecto;
    Porcentaje();
}

// The && makes the order count: when a tab could not be read, the totals are not asked for and the
// result is false.
bool FrmPNILI4::Leer_Cuentas()
{
    return Carga_Tabs() && m_insercion.Leer_Totales();
}

// The two grids of a tab, one row per age band (a band without a row counts 0), and their totals.
bool FrmPNILI4::Carga_Tab(int tab)
{
    const Pestana &p = pestana(tab);
    const int n = int(p.campos.size());
    // Each field is wrapped so that a band without a row gives 0 instead of null, for example
    // COALESCE(C.QXZJ_DISCA, 0) AS QXZJ_DISCA.
    QStringList columnas;
    for (const QString &c : p.campos)
        columnas << QStringLiteral("COALESCE(C.%1, 0) AS %1").arg(c);
    // A band's row has no identity of its own (it lives and goes with its project): its identity
    // reads as none (0), as every row of such a table does, and a cell opens only while the
    // project is its stored row.
    const QString sql = QStringLiteral("SELECT %1, B.EDAD, %2 FROM (SELECT '1' AS EDAD UNION ALL SELECT '2' UNION ALL"
                                       " SELECT '3' UNION ALL SELECT '9') B LEFT JOIN DBQXILCO C"
                                       " ON C.QXZJ_EDAD = B.EDAD AND C.QXZJ_NIF = ? AND C.QXZJ_DISCRIMI = ?"
                                       " AND C.QXZJ_SUBTIPO = ? AND C.QXZJ_IDPRO = ? AND C.QXZJ_SEXO = ?"
                                       " ORDER BY B.EDAD")
                            .arg(columnas.join(QStringLiteral(", ")),
                                 db::identityColumn(QStringLiteral("DBQXILCO"), QStringLiteral("C")));
    // Adds up both sexes by column. Women 2, 3, 1 and men 1, 0, 4 over all ages give 3, 3, 5 and
    // an overall total of 11.
    QList<qint64> personas(n, 0);
    bool leidas = true;
    for (int s = 0; s < 2; ++s) {
        Bloque *b = &m_bloques[tab * 2 + s];
        b->grid->setBaseDatos(m_estado.Base_ZJ());
        // The values follow the order of the five question marks in the query: NIF, DISCRIMI,
        // SUBTIPO, IDPRO and SEXO.
        b->grid->setOrigen(sql, {m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(),
                                 m_estado.Con_Sus_Filas().QXZJ_IDPRO, b->sexo});
        b->grid->Reenlazar();
        for (int c = 1; c <= n; ++c) {
            b->grid->setAnchoTwips(c, p.ancho);
            b->grid->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        // Hides EDAD, which Boton_Click still names by its position, n + 1, when it opens a cell.
        if (b->grid->columnas() > n)
            b->grid->setColumnaVisible(n + 1, false);
        // The labels, totals and buttons beside the rows stand as high as the grid's rows.
        if (const int alto = b->grid->sizeHintForRow(0); alto > 0) {
            b->grid->setFixedHeight(4 * alto);
            for (QWidget *w : b->alineados)
                w->setFixedHeight(alto);
        }
        const bool leida = b->grid->leida();
        leidas = leidas && leida;
        // Shows an empty text instead of 0 when the grid was not read, so that a failed read does
        // not look like a band without persons.
        auto numero = [leida](qint64 v) { return leida ? QString::number(v) : QString(); };
        QList<qint64> columna(n, 0);
        qint64 total = 0;
        for (int r = 0; r < 4; ++r) {
            qint64 fila = 0;
            for (int c = 0; c < n; ++c) {
                // The grid counts rows and columns from 1 while the loops count from 0. A row the
                // grid does not have adds 0, so the sums can be built after a failed read too.
                const qint64 v = r < b->grid->filas() ? b->grid->valor(r + 1, c + 1).toLongLong() : 0;
                fila += v;
                columna[c] += v;
            }
            b->filas[r]->setText(numero(fila));
            b->celdas[r]->setEnabled(leida);
            total += fila;
        }
        for (int c = 0; c < n; ++c) {
            b->columnas[c]->setText(numero(columna[c]));
            personas[c] += columna[c];
        }
        b->total->setText(numero(total));
        if (b->grid->filas() > 0)
            b->grid->setFilaActual(1);
    }
    qint64 todas = 0;
    for (int c = 0; c < n; ++c) {
        // The totals of both sexes need both grids: one failed read leaves them empty, although
        // the block that was read keeps its own totals.
        m_personas[tab][c]->setText(leidas ? QString::number(personas[c]) : QString());
        todas += personas[c];
    }
    m_personas[tab].last()->setText(leidas ? QString::number(todas) : QString());
    return leidas;
}

// The persons to insert as typed over all participants, as a whole percentage (the fraction
// dropped), as a store works it out.
void FrmPNILI4::Porcentaje()
{
    // There is no share of zero participants, and an empty, unread total also converts to 0; in
    // both cases the box keeps what it shows. The total of the first tab stands for all
    // participants.
    if (m_personas[0].last()->text().toLongLong() == 0)
        return;
    // Works on a copy, so that trying out a typed number changes neither m_mostrado nor
    // gtProyecto.
    T_clsIL p = m_mostrado;
    p.QXZJ_NUMINS = double(Cajas::Valor_Numero(m_numins));
    ClsIL::Completa_Totales(p);
    m_porins->setText(QString::number(qint64(p.QXZJ_PORINS)));
}

void FrmPNILI4::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_COLEC = m_colec->text();
    p.QXZJ_DESC_RIESG = m_riesgo->text();
    p.QXZJ_NUMINS = double(Cajas::Valor_Numero(m_numins));
    // The share is derived again from the number just collected rather than read from its box, so
    // this call must come after QXZJ_NUMINS is set.
    ClsIL::Completa_Totales(p);
}

void FrmPNILI4::Boton_Click(int indice)
{
    if (indice == 3) {
        m_cajaColectivo->Buscar(m_numins);
        return;
    }
    // Keeps the arithmetic below inside its arrays: 27 gives tab 2 and block 5, the last of the
    // six.
    if (indice < 0 || indice > 27)
        return;
    RelojArena reloj;
    // Done before any move, because the screen may be replaced and its boxes gone afterwards. The
    // search above returns earlier, as it stays on this screen.
    Recoge_Datos();
    if (indice >= 4) {
        if (!boton(indice)->isEnabled())
            return;
        // Undoes the numbering of the constructor. Button 17 gives (17 - 4) % 8 = 5, so men, and 5
        // % 4 = 1, so age code 2; its tab is 13 / 8 = 1, its block 3 and its grid row 2.
        const int celda = (indice - 4) % 8;
        const QString sexo = celda < 4 ? QStringLiteral("M") : QStringLiteral("H");
        const QString edad = kEdades[celda % 4];
        m_estado.giTabEstadisticas = m_tabs->currentIndex();
        // The band's counts as stored now, read with the counts and totals of the screen and the
        // project's check in one read: a count of the project only while it is still its stored
        // row.
        const int tab = (indice - 4) / 8;
        GridEX &grid = *m_bloques[tab * 2 + celda / 4].grid;
        grid.setFilaActual(celda % 4 + 1);
        ClsIL il;
        T_clsEstadistica e;
        // The second function reads the band's record into e and reports whether that read worked.
        // Any result other than Guardado leaves this screen in place and opens no dialog.
        if (m_insercion.Abre_Fila(this, grid, {int(pestana(tab).campos.size()) + 1}, [this] { Leer_Cuentas(); }, [&] {
                e = il.Recupera_Estadistica(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(),
                                            m_estado.Con_Sus_Filas().QXZJ_IDPRO, sexo, edad);
                return !il.Lectura_Fallida();
            }) != AccionUsuario::Estado::Guardado)
            return;
        m_insercion.Sustituir(this, new FrmPNILI41(m_estado, m_insercion, sexo, edad, e));
        return;
    }
    // Leaving by a step button forgets the tab, so the next visit starts on the first one.
    m_estado.giTabEstadisticas = 0;
    switch (indice) {
    case 0:
        m_insercion.Ir(QStringLiteral("FrmPNILI5"), QStringLiteral("Boton(3)"), this);
        break;
    case 1:
        m_insercion.Salir_Si_Acepta(this, 191);
        break;
    case 2:
        // QXZJ_FINI is the object name FrmPNILI3 gives its start date box; renaming that box means
        // changing this text too.
        m_insercion.Ir(QStringLiteral("FrmPNILI3"), QStringLiteral("QXZJ_FINI"), this);
        break;
    default:
        break;
    }
}

} // namespace zj04
