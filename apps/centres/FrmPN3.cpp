/*
 * Builds three data-entry sections from tables of rows, stacks them in one grid cell and shows the
 * one that matches the chosen fact. Each box is registered under the name of its record field, and
 * that name is the link by which loading and collecting match boxes to g.gtProyecto. Both skip the
 * sections that are not shown. The section is settled in the constructor, so the fact must already
 * be in the record when the page is created. Focus changes drive the information row and the
 * total.
 */
#include "apps/centres/FrmPN3.h"
#include "apps/centres/ModProyecto.h"
#include "apps/centres/ModVarCon.h"
#include "apps/centres/ReglasCampos.h"
#include "libs/common/Textos.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

using ModUtil::Carga_Texto;

namespace wq04 {

// The tables are built on the first call and live until the program ends, so the references
// returned stay valid. An index other than 0 or 1 gets the third table.
const QList<FrmPN3::Fila> &FrmPN3::Filas(int seccion)
{
    using C = Clase;
    // In order: text number, field, kind of box, length and information text. {25, "QXPR51VOL",
    // C::Importe, 9, 30} is an amount box of length 9 beside text 25, which shows text 30 while it
    // has the focus. A null field makes a sub-heading.
    static const QList<Fila> s1{
        {19, nullptr, C::Texto, 0, 0},          {20, "QXPR51WQN", C::Texto, 150, 0},
        {21, "QXPR51NMO", C::Texto, 50, 0},     {22, "QXPR51SUP", C::Cuenta, 9, 0},
        {23, nullptr, C::Texto, 0, 0},          {24, "QXPR51TRA", C::Cuenta, 9, 0},
        {25, "QXPR51VOL", C::Importe, 9, 30},   {26, nullptr, C::Texto, 0, 0},
        {27, "QXPR51FFC", C::Fecha, 10, 31},    {28, "QXPR51IMF", C::Importe, 9, 32}};
    static const QList<Fila> s2{
        {34, nullptr, C::Texto, 0, 0},          {20, "QXPR52WQN", C::Texto, 150, 0},
        {21, "QXPR52NMO", C::Texto, 50, 0},     {22, "QXPR52SUP", C::Cuenta, 9, 0},
        {35, nullptr, C::Texto, 0, 0},          {36, "QXPR52DIR", C::Texto, 100, 0},
        {37, "QXPR52MUN", C::Codigo, 5, 0},     {38, "QXPR52FFC", C::Fecha, 10, 0},
        {39, nullptr, C::Texto, 0, 0},          {40, "QXPR52TRA", C::Cuenta, 9, 0},
        {41, nullptr, C::Texto, 0, 0},          {42, "QXPR52FTR", C::Fecha, 10, 0},
        {28, "QXPR52IMF", C::Importe, 9, 32}};
    static const QList<Fila> s3{
        {35, nullptr, C::Texto, 0, 0},          {36, "QXPR53DIR", C::Texto, 100, 0},
        {37, "QXPR53MUN", C::Codigo, 5, 0},     {43, nullptr, C::Texto, 0, 0},
        {44, "QXPR53FPA", C::Anio, 4, 0},       {25, "QXPR53VOL", C::Importe, 9, 0},
        {45, "QXPR53IAE", C::Fecha, 10, 0},     {46, "QXPR53TRA", C::Cuenta, 9, 52},
        {47, "QXPR53SOC", C::Cuenta, 9, 52},    {48, nullptr, C::Texto, 0, 0},
        {49, "QXPR53FCA", C::Fecha, 10, 0},     {50, "QXPR53IFA", C::Importe, 9, 32},
        {51, "QXPR53IFO", C::Importe, 9, 32}};
    return seccion == 0 ? s1 : seccion == 1 ? s2 : s3;
}

QString FrmPN3::Rotulo(const QString &campo)
{
    // Sub-headings are passed over by the null test; without it an empty name would match the
    // first of them.
    for (int s = 0; s < 3; ++s)
        for (const Fila &f : Filas(s))
            if (f.campo && campo == QLatin1String(f.campo))
                return Carga_Texto(f.texto);
    return {};
}

FrmPN3::FrmPN3(PaginasWQ &paginas) : PaginaWQ(3, 78, paginas)
{
    auto *capa = new QGridLayout(m_contenido);
    capa->setContentsMargins(0, 0, 0, 0);
    for (int s = 0; s < 3; ++s) {
        Construir_Seccion(s);
        capa->addWidget(m_marco[s], 0, 0);
    }
    // Only the section of the chosen fact shows.
    m_seccion = ModProyecto::Hecho(g.gtProyecto) - 1;
    // With no fact chosen m_seccion is -1, which equals no index, so all three sections stay
    // hidden.
    for (int s = 0; s < 3; ++s)
        m_marco[s]->setVisible(s == m_seccion);
    // The signal reports focus moves in the whole application, so the handler has to recognise
    // this page's boxes among them.
    connect(qApp, &QApplication::focusChanged, this, &FrmPN3::Foco_Cambiado);
}

// Qt's own disconnection would come too late: the child boxes are deleted by the base destructors,
// when m_textoInfo and m_cajas are already gone.
FrmPN3::~FrmPN3()
{
    // Focus moves while the boxes go must not reach this page any more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void FrmPN3::Construir_Seccion(int s)
{
    auto *marco = new QFrame;
    marco->setObjectName(QStringLiteral("Frame(%1)").arg(s));
    // Columns: the sub-heading of a group of rows, the row's text, its box, the euro sign or the
    // search button, the municipality's name.
    auto *rejilla = new QGridLayout(marco);
    rejilla->setVerticalSpacing(2);
    rejilla->setColumnMinimumWidth(0, 150);
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(4, 1);
    // The next free grid row; it moves on with each box but not with a sub-heading, which shares
    // the row of its group's first box.
    int fila = 0;
    // Only the section of the chosen fact gets its heading.
    QLabel *cabecera = new QLabel(marco);
    cabecera->setObjectName(QStringLiteral("Cabecera(%1)").arg(s));
    cabecera->setWordWrap(true);
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);
    if (ModProyecto::Hecho(g.gtProyecto) == s + 1)
        cabecera->setText(Carga_Texto(16 + s));
    rejilla->addWidget(cabecera, fila++, 0, 1, 5);
    QLabel *grupo = nullptr;
    int inicioGrupo = 0;
    // A sub-heading is placed once its group has ended, because its height is the number of rows
    // in between. In the first section text 19 starts at row 1 and the next sub-heading comes with
    // fila at 4, so it spans 3 rows. The minimum of 1 covers a group without boxes.
    auto cerrarGrupo = [&] {
        if (grupo)
            rejilla->addWidget(grupo, inicioGrupo, 0, std::max(1, fila - inicioGrupo), 1, Qt::AlignTop);
    };
    for (const Fila &f : Filas(s)) {
        auto *etiqueta = new QLabel(Carga_Texto(f.texto), marco);
        etiqueta->setWordWrap(true);
        if (!f.campo) {
            cerrarGrupo();
            QFont subrayada = etiqueta->font();
            subrayada.setUnderline(true);
            etiqueta->setFont(subrayada);
            etiqueta->setFixedWidth(150);
            grupo = etiqueta;
            inicioGrupo = fila;
            continue;
        }
        auto *caja = new QLineEdit(marco);
        caja->setObjectName(QLatin1String(f.campo));
        etiqueta->setBuddy(caja);
        // Must come before Construir_Municipio, which finds the code box through this table.
        m_cajas.insert(caja->objectName(), caja);
        rejilla->addWidget(etiqueta, fila, 1);
        const bool numero = f.clase == Clase::Cuenta || f.clase == Clase::Importe;
        const int ancho = numero ? 110 : f.clase == Clase::Texto ? (f.longitud > 50 ? 300 : 160)
                          : f.clase == Clase::Fecha ? 100 : 60;
        caja->setFixedWidth(ancho);
        // A text box spreads over columns 2 to 4; the other kinds leave column 3 free for the euro
        // sign or the search button.
        rejilla->addWidget(caja, fila, 2, 1, f.clase == Clase::Texto ? 3 : 1, Qt::AlignLeft);
        if (f.clase == Clase::Importe)
            rejilla->addWidget(new QLabel(QStringLiteral("€"), marco), fila, 3);
        // The municipality arrays have two places, for sections 1 and 2, hence s - 1. A code row
        // in section 0 would index them with -1.
        if (f.clase == Clase::Codigo)
            Construir_Municipio(s - 1, marco, rejilla, fila);
        Instalar_Reglas(caja, f, s);
        ++fila;
    }
    // The total is not put in m_cajas, so loading and collecting pass it by; it is worked out from
    // two other boxes.
    if (s == 2) {
        rejilla->addWidget(new QLabel(Carga_Texto(83), marco), fila, 1);
        m_total = new QLineEdit(marco);
        m_total->setObjectName(QStringLiteral("TOTAL"));
        Campos::Bloquear(m_total);
        m_total->setFixedWidth(110);
        m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Campos::Colorear(m_total, Campos::kColorBloqueado);
        auto *euro = new QLabel(QStringLiteral("€"), marco);
        euro->setStyleSheet(QStringLiteral("color: grey;"));
        rejilla->addWidget(m_total, fila, 2);
        rejilla->addWidget(euro, fila++, 3);
    }
    // Closes the last group, which no later sub-heading does. Coming after the total, it makes the
    // third section's last sub-heading span that row too.
    cerrarGrupo();
    // The information row, shown while a box with an information text has the focus.
    m_filaInfo[s] = new QWidget(marco);
    auto *info = new QHBoxLayout(m_filaInfo[s]);
    info->setContentsMargins(0, 4, 0, 0);
    auto *titulo = new QLabel(Carga_Texto(29), m_filaInfo[s]);
    titulo->setObjectName(QStringLiteral("Etiqueta"));
    m_info[s] = new QLineEdit(m_filaInfo[s]);
    m_info[s]->setObjectName(QStringLiteral("txtDato(%1)").arg(s));
    Campos::Bloquear(m_info[s]);
    m_info[s]->setFrame(false);
    Campos::Colorear(m_info[s], Campos::kColorFoco);
    info->addWidget(titulo);
    info->addWidget(m_info[s], 1);
    m_filaInfo[s]->hide();
    rejilla->addWidget(m_filaInfo[s], fila++, 0, 1, 5);
    rejilla->setRowStretch(fila, 1);

    m_marco[s] = new QScrollArea(m_contenido);
    m_marco[s]->setFrameShape(QFrame::NoFrame);
    m_marco[s]->setFocusPolicy(Qt::NoFocus);
    m_marco[s]->setWidgetResizable(true);
    // The scroll area takes ownership of the frame, which was created without a parent. Qt wants
    // the frame's layout set before this call.
    m_marco[s]->setWidget(marco);
}

QLineEdit *FrmPN3::Caja(const QString &campo) const
{
    // An unknown name gives a null pointer, which loading and collecting use to skip fields
    // without a box.
    return m_cajas.value(campo);
}

void FrmPN3::Activar()
{
    PaginaWQ::Activar();
    // Only the code is stored: the name of the municipality is looked up each time.
    const int m = m_seccion - 1;
    // Sections 0 and -1 have no municipality and give a negative m. An empty code is not looked
    // up, since a code that is not found brings a message and moves the focus.
    if (m >= 0 && !m_codigo[m]->text().isEmpty())
        pm_Buscar_Municipio(m_codigo[m]->text(), m == 0 ? QStringLiteral("G2") : QStringLiteral("G3"));
}

void FrmPN3::pm_Cargar_Datos()
{
    if (m_seccion < 0)
        return;
    g.gtProyecto.Visita([this](const QString &nombre, Tipo_Campo, const auto &valor) {
        QLineEdit *caja = Caja(nombre);
        if (!caja || !m_marco[m_seccion]->isAncestorOf(caja))
            return;
        // The branches are chosen at compile time because the field's type varies: the conversion
        // to double would not compile for a QString. Flags match neither branch and are left out.
        if constexpr (std::is_same_v<std::decay_t<decltype(valor)>, QString>) {
            caja->setText(valor);
            caja->setCursorPosition(0); // a long text shows from its beginning
        } else if constexpr (!std::is_same_v<std::decay_t<decltype(valor)>, bool>)
            caja->setText(CajaCifra::Texto(double(valor)));
    });
    // Setting the texts moves no focus, so Foco_Cambiado would not refresh the total here.
    if (m_seccion == 2)
        Calcular_Total();
    // One name per section; each must be in that section's table, as the box found is used without
    // a null test.
    const char *primera[3] = {"QXPR51WQN", "QXPR52WQN", "QXPR53DIR"};
    Caja(QLatin1String(primera[m_seccion]))->setFocus(Qt::OtherFocusReason);
}

void FrmPN3::pm_Recoger_Datos()
{
    if (m_seccion < 0)
        return;
    // The value comes by reference, so assigning it changes the record. Fields of the hidden
    // sections keep what they had.
    g.gtProyecto.Visita([this](const QString &nombre, Tipo_Campo, auto &valor) {
        QLineEdit *caja = Caja(nombre);
        if (!caja || !m_marco[m_seccion]->isAncestorOf(caja))
            return;
        using T = std::decay_t<decltype(valor)>;
        // Whole numbers are held between 0 and 2147483647 before the conversion, because a double
        // outside the range of qint32 has no defined result: 3000000000 would become 2147483647.
        if constexpr (std::is_same_v<T, QString>)
            valor = caja->text();
        else if constexpr (std::is_same_v<T, double>)
            valor = CajaCifra::Valor(caja->text());
        else if constexpr (std::is_same_v<T, qint32>)
            valor = qint32(qBound(0.0, CajaCifra::Valor(caja->text()), 2147483647.0));
    });
}

} // namespace wq04
