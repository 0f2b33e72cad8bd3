#include "apps/training/screens/FrmEqui.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/common/Fechas.h"
#include "libs/common/Numeros.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QDate>
#include <cstdlib>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace kw04 {

namespace {

constexpr int kDesc = 1, kFecha = 2, kValor = 3, kAmortizacion = 4, kImputado = 5, kTipo = 6, kNif = 7,
              kDiscrimi = 8, kNro = 9, kNumero = 10;

bool Fecha_Valida(const QVariant &v)
{
    return !v.isNull() && QDate::fromString(v.toString(), QStringLiteral("yyyy-MM-dd")).isValid();
}

qint64 Centimos(const QVariant &v)
{
    return Numeros::Centimos(v.toDouble());
}

// A column title on two lines, broken at the blank or hyphen nearest its middle (a hyphen stays
// at the end of the first line); a title with neither stays whole.
QString Dos_Lineas(const QString &titulo)
{
    int corte = -1;
    for (int i = 1; i + 1 < titulo.size(); ++i)
        if ((titulo[i] == u' ' || titulo[i] == u'-')
            && (corte < 0 || std::abs(2 * i - int(titulo.size())) < std::abs(2 * corte - int(titulo.size()))))
            corte = i;
    if (corte < 0)
        return titulo;
    return titulo[corte] == u'-' ? titulo.left(corte + 1) + u'\n' + titulo.mid(corte + 1)
                                 : titulo.left(corte) + u'\n' + titulo.mid(corte + 1);
}

// The action's items of one kind as their view lists them, each with the identity of its row of
// DBQXKWEQ: the views keep the columns databases were made with, so the identity is read here.
QString Lista_Equipos(bool propio)
{
    return QStringLiteral("SELECT V.*, %2 FROM %1 V INNER JOIN DBQXKWEQ E ON E.QXEQNIF = V.QXEQNIF"
                          " AND E.QXEQDISCRIMI = V.QXEQDISCRIMI AND E.QXEQNEQUI = V.QXEQNEQUI"
                          " WHERE V.QXEQNIF = ? AND V.QXEQDISCRIMI = ? AND V.QXEQNRO = ?")
        .arg(propio ? QLatin1String("CON_EQ_P") : QLatin1String("CON_EQ_O"),
             db::identityColumn(QStringLiteral("DBQXKWEQ"), QStringLiteral("E")));
}

} // namespace

FrmEqui::FrmEqui(ModVarCon &estado, MDISoKaw &principal) : EditorCoste(estado, principal, QStringLiteral("FrmEqui"))
{
    m_prop = Lista(QStringLiteral("GridPROP"));
    m_otr = Lista(QStringLiteral("GridOTR"));
    for (int i = 0; i < 4; ++i)
        m_dato1[i] = Caja_Total(QStringLiteral("Dato1(%1)").arg(i));

    auto marco = [this](const char *nombre, GridEX *g, int etiqueta, QList<int> cajas) {
        auto *m = new QGroupBox(this);
        m->setObjectName(QString::fromLatin1(nombre));
        auto *caja = new QVBoxLayout(m);
        caja->addWidget(g, 1);
        auto *pie = new QHBoxLayout;
        pie->addStretch();
        pie->addWidget(Etiqueta(etiqueta));
        for (int i : cajas) {
            pie->addWidget(m_dato1[i]);
            auto *euro = new QLabel(QStringLiteral("€"), m);
            euro->setObjectName(QStringLiteral("Label3(%1)").arg(i));
            pie->addWidget(euro);
        }
        caja->addLayout(pie);
        return m;
    };
    Disponer({{marco("Propiedad", m_prop, 0, {0, 1, 2}), 1}, {marco("Otros", m_otr, 1, {3}), 1}});

    Prepara_Lista(m_prop, true);
    Prepara_Lista(m_otr, false);
    connect(m_aceptar, &QPushButton::clicked, this, &FrmEqui::Aceptar);
    {
        const db::OneRead leer(m_estado.baseKW());
        Carga_Lista(m_prop, true);
        Carga_Lista(m_otr, false);
        Totales();
    }
    Muestra_Totales();
    Inicializa_Pantalla();
}

void FrmEqui::Inicializa_Pantalla()
{
    Titulo(m_estado.letra() == u"C" ? QStringLiteral("Equipos") : QStringLiteral("Ekipoak"));
    findChild<QGroupBox *>(QStringLiteral("Propiedad"))->setTitle(Texto(602));
    findChild<QGroupBox *>(QStringLiteral("Otros"))->setTitle(Texto(609));
    for (int i : {0, 1})
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(i))->setText(Texto(608));
}

// The list of the action's items of one kind, edited in place once it is read; one that could not
// be read is read again by a click on it or Enter.
void FrmEqui::Prepara_Lista(GridEX *g, bool propio)
{
    g->setTablaEdicion(QStringLiteral("DBQXKWEQ"),
                       {QStringLiteral("QXEQNIF"), QStringLiteral("QXEQDISCRIMI"), QStringLiteral("QXEQNEQUI")});
    g->setEdicionEnLinea(true);
    g->setAntesDeActualizarColumna([this, propio](int col, QVariant &valor, bool &cancelar) {
        Valida_Celda(propio, col, valor, cancelar);
    });
    g->setAntesDeGrabar([this, g, propio](bool &cancelar) { Antes_De_Grabar(g, propio, cancelar); });
    g->setEscritura([this, g](const std::function<bool()> &escribir, const std::optional<db::Parent> &fila) {
        return Escribir_Equipo(g, escribir, fila);
    });
    connect(g, &GridEX::filaGrabada, this, [this] { Releer_Ambas(); });
    // A row never stored leaves the list by the list's own Delete; a stored one is deleted here.
    connect(g, &GridEX::filaBorrada, this, [this] { Releer_Ambas(); });
    g->installEventFilter(this);
    // Read again only while the action is still the one opened (EditorCoste::Atar_Lectura).
    g->setReleer([this, g] {
        RelojArena reloj;
        m_estado.gcRegistro.Lee_Junto(this, [this, g] { Releer(g); });
    });
}

// Each list read with the totals as the file stood at one moment: no store of another program
// between them.
void FrmEqui::Releer(GridEX *g)
{
    {
        const db::OneRead leer(m_estado.baseKW());
        Carga_Lista(g, g == m_prop);
        Totales();
    }
    Muestra_Totales();
}

void FrmEqui::Releer_Ambas(GridEX *descartar)
{
    if (descartar)
        m_descartar = descartar;
    if (m_releerPendiente)
        return;
    m_releerPendiente = true;
    QTimer::singleShot(0, this, [this] {
        m_releerPendiente = false;
        GridEX *descartar = std::exchange(m_descartar, nullptr);
        // Not once the screen was left meanwhile (its Aceptar stores the row being typed, then goes).
        if (!isVisible())
            return;
        {
            const db::OneRead leer(m_estado.baseKW());
            for (GridEX *l : {m_prop, m_otr}) {
                if (l != descartar && l->filaPendiente()) {
                    m_releerTrasGrabar.insert(l);
                    continue;
                }
                m_releerTrasGrabar.remove(l);
                Carga_Lista(l, l == m_prop);
            }
            Totales();
        }
        Muestra_Totales();
    });
}

void FrmEqui::Carga_Lista(GridEX *g, bool propio)
{
    // Where the list stands, to stand there again once read: its item, or the new-row line, the
    // column, and the cell's editor the cursor brought there.
    const QVariant numero = g->filaActual() > 0 ? g->valor(kNumero) : QVariant();
    const bool enLineaNueva = g->filaActual() == 0 && g->currentIndex().isValid();
    const int columna = g->columnaActual();
    const bool editando = g->editando();
    const T_clsKW &a = m_estado.gtAccion;
    g->setOrigen(Lista_Equipos(propio), {m_estado.nif(), m_estado.discrimi(), a.QXACNRO});
    const bool leida = g->Reenlazar();
    // Nothing is added, changed or deleted in a list that could not be read, which has no columns.
    g->setPermitirAnadir(leida);
    g->setPermitirModificar(leida);
    g->setPermitirBorrar(leida);
    if (!leida)
        return;
    const int titulos[6] = {0, 603, 604, 605, 606, 607};
    for (int c = 1; c <= kNumero; ++c) {
        const bool visible = c <= kImputado && (propio || c == kDesc || c == kImputado);
        g->setColumnaVisible(c, visible);
        if (c <= kImputado) {
            g->setTitulo(c, Texto(titulos[c]));
            g->setLongitudMaxima(c, c == kDesc ? 100 : 10);
        }
    }
    g->setFormato(kFecha, GridEX::Formato::Fecha);
    for (int c : {kValor, kAmortizacion, kImputado}) {
        g->setFormato(c, GridEX::Formato::Importe);
        g->setValorInicial(c, 0.0);
    }
    // Dates and amounts at their designed widths, a title too wide for its column on two lines (and
    // a column wider only when even that does not fit); the description takes the rest of the list.
    const int anchos[6] = {0, 0, 100, 120, 127, propio ? 126 : 127};
    QHeaderView *cabecera = g->header();
    const int margen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
    bool partidos = false;
    for (int c = kFecha; c <= kImputado; ++c) {
        if (!g->columnaVisible(c))
            continue;
        const QString titulo = Texto(titulos[c]);
        if (cabecera->fontMetrics().horizontalAdvance(titulo) + margen > anchos[c]) {
            g->setTitulo(c, Dos_Lineas(titulo));
            partidos = true;
        }
        g->ajustarAlContenido(c);
        g->setAnchoPixeles(c, std::max(anchos[c], g->columnWidth(c - 1)));
    }
    if (partidos)
        cabecera->setFixedHeight(cabecera->height() + cabecera->fontMetrics().lineSpacing());
    cabecera->setSectionResizeMode(kDesc - 1, QHeaderView::Stretch);
    g->setValorInicial(kTipo, propio ? QStringLiteral("P") : QStringLiteral("O"));
    if (const int fila = numero.isNull() ? 0 : g->buscarFila(kNumero, numero)) {
        g->setFilaActual(fila);
        g->setColumnaActual(columna);
    } else if (enLineaNueva) {
        g->setCurrentIndex(g->indiceCelda(g->filas() + 1, columna));
    }
    if (editando && g->currentIndex().isValid())
        g->edit(g->currentIndex());
}

// The totals of a list that could not be read are not taken: its boxes stay empty.
void FrmEqui::Totales()
{
    for (auto &t : m_total)
        t.reset();
    auto sumas = [this](const char *columnas, const char *tipo, int desde, int cuantas) {
        bool ok = false;
        const QVariantList f = Consultas::Fila(
            m_estado.baseKW(),
            QStringLiteral("SELECT %1 FROM DBQXKWEQ WHERE QXEQNIF = ? AND QXEQDISCRIMI = ? AND QXEQNRO = ?"
                           " AND QXEQTIPEQ = ?")
                .arg(QLatin1String(columnas)),
            {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO, QLatin1String(tipo)}, &ok);
        if (ok)
            for (int i = 0; i < cuantas; ++i)
                m_total[desde + i] = f.value(i).toDouble();
    };
    if (m_prop->leida())
        sumas("SUM(QXEQEVALAMOR) AS SUMVACON, SUM(QXEQEAMORACU) AS SUMAMAC, SUM(QXEQIMPIMP) AS SUMIMIMP", "P", 0, 3);
    if (m_otr->leida())
        sumas("SUM(QXEQIMPIMP) AS SUMIMIMO", "O", 3, 1);
}

void FrmEqui::Muestra_Totales()
{
    for (int i = 0; i < 4; ++i)
        m_dato1[i]->setText(Total(m_total[i]));
}

// Item numbers run over the whole entity, every action and both kinds.
int FrmEqui::Obten_Numero_Equipo()
{
    return Consultas::Fila(m_estado.baseKW(),
                           QStringLiteral("SELECT MAX(QXEQNEQUI) AS NUMERO FROM DBQXKWEQ"
                                          " WHERE QXEQNIF = ? AND QXEQDISCRIMI = ?"),
                           {m_estado.nif(), m_estado.discrimi()})
               .value(0)
               .toInt()
        + 1;
}

// A new row that is refused also names its way out, for the refusal comes again at each try.
bool FrmEqui::Falla(GridEX *g, int col, int titulo, const QString &texto)
{
    const QString salida = g->comoDescartar();
    Aviso(titulo, salida.isEmpty() ? texto : texto + QStringLiteral("\r") + salida);
    g->setColumnaActual(col);
    g->setFocus();
    return false;
}

bool FrmEqui::Valida_Equipo_Propio()
{
    GridEX *g = m_prop;
    const QString fecha = Texto(5080) + QStringLiteral("\r") + Texto(5081);
    if (g->valor(kDesc).toString().trimmed().isEmpty())
        return Falla(g, kDesc, 6001, Texto(5082));
    if (!Fecha_Valida(g->valor(kFecha)))
        return Falla(g, kFecha, 6007, fecha);
    for (int c : {kValor, kAmortizacion, kImputado})
        if (Centimos(g->valor(c)) <= 0)
            return Falla(g, c, 6007, Texto(5083));
    if (Centimos(g->valor(kValor)) - Centimos(g->valor(kAmortizacion)) < Centimos(g->valor(kImputado)))
        return Falla(g, kImputado, 6007, Texto(5084));
    return true;
}

bool FrmEqui::Valida_Equipo_Otro()
{
    GridEX *g = m_otr;
    if (g->valor(kDesc).toString().trimmed().isEmpty())
        return Falla(g, kDesc, 6007, Texto(5082));
    if (Centimos(g->valor(kImputado)) <= 0)
        return Falla(g, kImputado, 6007, Texto(5083));
    return true;
}

// A refused cell keeps the cursor and the list the focus (the list's own behaviour).
void FrmEqui::Valida_Celda(bool propio, int col, const QVariant &valor, bool &cancelar)
{
    const QString t = valor.toString();
    if (propio && col == kFecha && !Fechas::Valida(t)) {
        cancelar = true;
        Aviso(6007, Texto(5080) + QStringLiteral("\r") + Texto(5081));
    } else if ((col == kImputado || (propio && (col == kValor || col == kAmortizacion)))
               && !Numeros::Es_Numerico(t)) {
        cancelar = true;
        Aviso(propio ? 6007 : 6008, Texto(5079));
    }
}

void FrmEqui::Antes_De_Grabar(GridEX *g, bool propio, bool &cancelar)
{
    m_rechazada = !(propio ? Valida_Equipo_Propio() : Valida_Equipo_Otro());
    if (m_rechazada) {
        cancelar = true;
        return;
    }
    const T_clsKW &a = m_estado.gtAccion;
    if (g->valor(kNumero).isNull()) {
        g->setValor(kNif, a.QXACNIF);
        g->setValor(kDiscrimi, a.QXACDISCRIMI);
        g->setValor(kNro, a.QXACNRO);
    }
}

// A row is written only while the action is stored, with the action's not-validated mark and its
// cost lines (Escribir_Detalle); a new item takes its number in that same transaction, and gives it
// up when the write fails. A changed row is written only while it is the row the list read (`fila`).
// The action found gone (told), the action list shows; a changed row found gone (told), both lists
// are read again as stored, the row typed given up; a write that failed otherwise (told) keeps the
// row as typed, the lists and their totals as they were read.
bool FrmEqui::Escribir_Equipo(GridEX *g, const std::function<bool()> &escribir, const std::optional<db::Parent> &fila)
{
    const bool nuevo = g->valor(kNumero).isNull();
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Fallo;
    const bool hecho = Escribir_Detalle(
        g, m_estado,
        [&] {
            if (nuevo)
                g->setValor(kNumero, Obten_Numero_Equipo());
            return escribir();
        },
        fila, AccionUsuario::Aviso::Grabar, &resultado);
    m_descartada = false;
    if (!hecho) {
        if (nuevo)
            g->setValor(kNumero, QVariant());
        if (m_estado.gcRegistro.Borrado())
            return false;
        if (resultado == AccionUsuario::Resultado::Sin_Padre) {
            m_descartada = true;
            Releer_Ambas(g);
        }
    }
    return hecho;
}

bool FrmEqui::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *g = qobject_cast<GridEX *>(objeto);
    const int tecla = g && evento->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(evento)->key() : 0;
    if (tecla == Qt::Key_Delete && g->leida() && !g->editando() && g->filaActual() > 0
        && !g->valor(kNumero).isNull()) {
        Borrar_Equipo(g);
        return true;
    }
    return EditorCoste::eventFilter(objeto, evento);
}

// The stored item goes with the action's not-validated mark and its cost lines, in one user
// action, only while it is the row the list read and the action is still the one opened: a row or
// an action another program deleted, or stored again under its number, is told by the common
// notice of a delete and nothing is deleted; a row gone leaves both lists read again.
void FrmEqui::Borrar_Equipo(GridEX *g)
{
    // The list's own question on Delete.
    if (!g->confirmarBorrado())
        return;
    RelojArena reloj;
    const db::Parent fila = g->filaLeida(g->filaActual());
    g->setPermitirBorrar(true);
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Fallo;
    const bool borrado = Escribir_Detalle(
        this, m_estado, [g] { return g->borrar(); }, fila, AccionUsuario::Aviso::Borrar, &resultado);
    g->setPermitirBorrar(g->leida());
    if (!borrado && resultado == AccionUsuario::Resultado::Sin_Padre && !m_estado.gcRegistro.Borrado())
        Releer_Ambas(g);
}

// The row being edited in either list is stored (with its checks) before leaving. One refused by
// its checks (told) keeps the editor; one whose action another program deleted (told) gives way to
// the action list; one found gone itself (told) leaves the lists read again as stored, the user
// here to see them; one the file did not take (told) offers the way back to the budget without it,
// the line unknown, so that a file another program holds never keeps the user here. The budget
// takes the lines as the rows give them (Volver); the totals shown, read with their lists, tell
// whether they could be read.
void FrmEqui::Aceptar()
{
    for (GridEX *g : {m_prop, m_otr}) {
        m_rechazada = false;
        if (!g->filaPendiente() || g->grabar())
            continue;
        if (m_estado.gcRegistro.Borrado() || m_descartada)
            return;
        if (!m_rechazada && Pregunta(6002, Texto(5096)))
            Volver(m_estado.gtAccion.QXACCEQU, QString());
        return;
    }
    // Both imputed totals as shown, or nothing when either could not be read.
    const QString propios = m_dato1[2]->text(), otros = m_dato1[3]->text();
    Volver(m_estado.gtAccion.QXACCEQU,
           propios.isEmpty() || otros.isEmpty() ? QString() : Importe(Numero(propios) + Numero(otros)));
}

} // namespace kw04
