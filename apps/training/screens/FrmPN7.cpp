#include "apps/training/screens/FrmPN7.h"
#include "apps/training/screens/GrabaAccion.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/ContextoInforme.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/common/Numeros.h"
#include "libs/training/CostesKW.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

namespace {

// The lines in screen order: box, caption label, caption text, editor button (0 none).
struct Linea {
    int dato, etiqueta, texto, boton;
};
constexpr Linea kLineas[] = {{0, 1, 403, 2}, {1, 2, 404, 3}, {2, 3, 405, 0}, {3, 4, 406, 0},
                             {4, 5, 407, 0}, {5, 7, 409, 4}, {6, 8, 410, 5}, {8, 9, 411, 6}};
constexpr int kTotal = 9, kGestion = 2, kConsumos = 3, kMaterial = 4, kVarios = 8;


} // namespace

FrmPN7::FrmPN7(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN7"))
{
    auto *lineas = new QGridLayout;
    auto *cabecera = new QLabel;
    cabecera->setObjectName(QStringLiteral("Etiqueta(0)"));
    lineas->addWidget(cabecera, 0, 0, 1, 4);
    int fila = 1;
    for (const Linea &l : kLineas) {
        auto *caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("Dato(%1)").arg(l.dato));
        caja->setAlignment(Qt::AlignRight);
        caja->setFixedWidth(140);
        m_dato[l.dato] = caja;
        auto *etiqueta = new QLabel;
        etiqueta->setObjectName(QStringLiteral("Etiqueta(%1)").arg(l.etiqueta));
        lineas->addWidget(etiqueta, fila, 0);
        lineas->addWidget(caja, fila, 1);
        lineas->addWidget(new QLabel(QStringLiteral("€")), fila, 2);
        if (l.boton) {
            auto *b = new QPushButton(Iconos::Icono(QStringLiteral("MODIFICAR")), QString(), this);
            b->setObjectName(QStringLiteral("Boton(%1)").arg(l.boton));
            b->setAccessibleName(Texto(l.texto));
            lineas->addWidget(b, fila, 3);
        }
        ++fila;
    }
    m_dato[kTotal] = new QLineEdit(this);
    m_dato[kTotal]->setObjectName(QStringLiteral("Dato(9)"));
    m_dato[kTotal]->setAlignment(Qt::AlignRight);
    m_dato[kTotal]->setFixedWidth(140);
    auto *total = new QLabel;
    total->setObjectName(QStringLiteral("Etiqueta(11)"));
    lineas->addWidget(total, fila, 0);
    lineas->addWidget(m_dato[kTotal], fila, 1);
    lineas->addWidget(new QLabel(QStringLiteral("€")), fila, 2);
    lineas->setColumnStretch(4, 1);

    for (int i : {0, 1, 3, 5, 6, 8, 9}) {
        Campos::Bloquear(m_dato[i]);
        Campos::Colorear(m_dato[i], i == kConsumos ? Campos::kColorBlanco : Campos::kColorBloqueado);
    }
    Foco::Tab_En_Solo_Lectura(m_dato[kConsumos]);
    for (int i : {kGestion, kConsumos, kMaterial, kVarios}) {
        QLineEdit *d = m_dato[i];
        Limitar_Importe(d, 10);
        Campos::Seleccionar_Al_Entrar(d, [this, i] { Entra(i); });
        ComprobacionSalida::Instalar(d, [this, i] { return Sale(i); });
    }
    for (int i : {kGestion, kConsumos, kMaterial, kVarios, kTotal})
        Opciones::Al_Pulsar_Enter(m_dato[i], [this, i] { Enter(i); });

    m_informa = new QGroupBox(this);
    m_informa->setObjectName(QStringLiteral("INFORMA"));
    QFont negrita = m_informa->font();
    negrita.setBold(true);
    m_informa->setFont(negrita);
    m_mensaje = new QLabel(m_informa);
    m_mensaje->setObjectName(QStringLiteral("Mensaje"));
    m_mensaje->setWordWrap(true);
    QFont normal = negrita;
    normal.setBold(false);
    m_mensaje->setFont(normal);
    m_mensaje->setAutoFillBackground(true);
    QPalette p = m_mensaje->palette();
    p.setColor(QPalette::Window, Campos::kColorFoco);
    m_mensaje->setPalette(p);
    auto *cajaInforma = new QVBoxLayout(m_informa);
    cajaInforma->addWidget(m_mensaje);
    m_informa->hide();

    // The frame takes the height the lines leave, so its longest text stands whole.
    m_mensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_mensaje->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    const Marco m = Disponer_Marco(QMargins(16, 4, 16, 0));
    m.cuerpo->addWidget(Cabecera());
    m.cuerpo->addLayout(lineas);
    m.cuerpo->addWidget(m_informa, 1);
    m.cuerpo->addStretch();
    m.pie->addWidget(Boton(1, 9001));
    Foco::Orden({m_dato[kGestion], m_dato[kConsumos], m_dato[kMaterial]});

    connect(findChild<QPushButton *>(QStringLiteral("Boton(1)")), &QPushButton::clicked, this, &FrmPN7::Aceptar);
    const struct {
        int boton;
        const char *pantalla, *modo;
        bool contexto;
    } editores[] = {{2, "FrmPERSO", "Personal Propio", false},
                    {3, "FrmPERSO", "Personal Externo", false},
                    {4, "FrmLocG", nullptr, false},
                    {5, "FrmEqui", nullptr, true},
                    {6, "FrmVario", nullptr, true}};
    for (const auto &e : editores) {
        const QString pantalla = QString::fromLatin1(e.pantalla);
        const QString modo = e.modo ? QString::fromUtf8(e.modo) : QString();
        const bool contexto = e.contexto;
        connect(findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(e.boton)), &QPushButton::clicked, this,
                [this, pantalla, modo, contexto] { Editor(pantalla, modo, contexto); });
    }

    Accion_A_Pantalla();
    Inicializa_Pantalla();
    // The screen opens on its first typed line, with what it comprises.
    m_dato[kGestion]->setFocus();
}

void FrmPN7::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(401));
    m_titulo->setSubtitulo(u'(' + Texto(251).toUpper() + QStringLiteral(" - 3 / 3)"));
    findChild<QLabel *>(QStringLiteral("Etiqueta(0)"))->setText(Texto(402));
    for (const Linea &l : kLineas)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(l.etiqueta))->setText(Texto(l.texto));
    findChild<QLabel *>(QStringLiteral("Etiqueta(11)"))->setText(Texto(413));
    m_informa->setTitle(Texto(414));
}

QList<double *> FrmPN7::Campos() const
{
    T_clsKW &a = m_estado.gtAccion;
    return {&a.QXACCPP, &a.QXACCPE, &a.QXACCGES, &a.QXACCCON, &a.QXACCMD, &a.QXACCLOC, &a.QXACCEQU, &a.QXACCVAR};
}

int FrmPN7::Linea_Sin_Leer() const
{
    const QList<double *> campos = Campos();
    for (int i = 0; i < campos.size(); ++i)
        if (m_estado.costesSinLeer.contains(campos[i]))
            return i;
    return -1;
}

void FrmPN7::Accion_A_Pantalla()
{
    const bool numerada = m_estado.gtAccion.QXACNRO != 0;
    const QList<double *> campos = Campos();
    int i = 0;
    for (const Linea &l : kLineas) {
        const double *campo = campos[i++];
        m_dato[l.dato]->setText(m_estado.costesSinLeer.contains(campo) ? QString()
                                                                       : Importe(numerada ? *campo : 0));
    }
    Muestra_Total();
}

// The typed lines; the others are their rows' (CostesKW.h), and so is the cost.
void FrmPN7::Pantalla_A_Accion()
{
    T_clsKW &a = m_estado.gtAccion;
    a.QXACCGES = Numeros::Leer_Numero(m_dato[kGestion]->text());
    a.QXACCCON = Numeros::Leer_Numero(m_dato[kConsumos]->text());
    a.QXACCMD = Numeros::Leer_Numero(m_dato[kMaterial]->text());
    a.QXACCOSTE = kw::Coste_Total(a);
}

double FrmPN7::Total() const
{
    double total = 0;
    for (const Linea &l : kLineas)
        total += Numeros::Leer_Numero(m_dato[l.dato]->text());
    return total;
}

void FrmPN7::Muestra_Total()
{
    m_dato[kTotal]->setText(Linea_Sin_Leer() < 0 ? Importe(Total()) : QString());
}

bool FrmPN7::Explicada(const QWidget *caja) const
{
    for (int i : {kGestion, kConsumos, kMaterial, kVarios})
        if (caja == m_dato[i])
            return true;
    return false;
}

// Entering a typed line: its plain number (selected whole as the box is entered), and what the
// line comprises.
void FrmPN7::Entra(int indice)
{
    QLineEdit *d = m_dato[indice];
    Campos::Colorear(d, Campos::kColorFoco);
    d->setText(Plano(d->text()));
    const int textos[] = {0, 0, 515, 516, 517, 0, 0, 0, 518};
    m_mensaje->setText(Texto(textos[indice]));
    m_informa->show();
}

void FrmPN7::Enter(int indice)
{
    Enter_Importe(m_dato[indice], [this] { Muestra_Total(); });
}

bool FrmPN7::Sale(int indice)
{
    QLineEdit *d = m_dato[indice];
    if (!Importe_Correcto(d, QStringLiteral("0")))
        return false;
    Muestra_Total();
    Campos::Colorear(d, indice == kVarios ? Campos::kColorBloqueado : Campos::kColorBlanco);
    // The frame explains the box that has the focus: it stays for the next box that has its own.
    if (!Explicada(QApplication::focusWidget()))
        m_informa->hide();
    return true;
}

bool FrmPN7::Valida_Gestion()
{
    const int mensaje = ReglasAccion::Valida_Gestion(Numeros::Leer_Numero(m_dato[kGestion]->text()),
                                                     Numeros::Leer_Numero(m_dato[kConsumos]->text()),
                                                     Numeros::Leer_Numero(m_dato[kTotal]->text()));
    if (!mensaje)
        return true;
    Aviso(6007, mensaje);
    m_dato[kGestion]->setFocus();
    return false;
}

QString FrmPN7::Nombre_Linea(int indice) const
{
    const Linea &l = kLineas[indice];
    QString nombre = Texto(l.texto);
    if (l.boton == 2 || l.boton == 3)
        nombre = Texto(402) + u' ' + nombre;
    while (nombre.endsWith(u':'))
        nombre.chop(1);
    return nombre;
}

// A line whose rows could not be read (told when its editor opened) is no amount to store, and the
// management limits cannot be judged without it: told, naming the line, with the way back to page
// 3/3 that stores nothing; otherwise the focus goes to the line's editor button, to read them.
void FrmPN7::Sin_Leer(int indice)
{
    if (Pregunta(6001, Texto(5095).arg(Nombre_Linea(indice)))) {
        Volver();
        return;
    }
    findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(kLineas[indice].boton))->setFocus();
}

// Back to page 3/3 without storing: the action as stored, the amounts typed kept in the record.
void FrmPN7::Volver()
{
    RelojArena reloj;
    Pantalla_A_Accion();
    Pasar_A(QStringLiteral("FrmPN6"));
}

void FrmPN7::Aceptar()
{
    const int sinLeer = Linea_Sin_Leer();
    if (sinLeer >= 0) {
        Sin_Leer(sinLeer);
        return;
    }
    if (!Valida_Gestion())
        return;
    Pantalla_A_Accion();
    // The limits hold for the cost as stored: rows another program changed since this screen read
    // them may break them.
    int regla = 0;
    T_clsKW leida;
    const auto conforme = [&](const T_clsKW &a) {
        regla = ReglasAccion::Valida_Gestion(a);
        leida = a;
        return regla == 0;
    };
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Fallo;
    bool grabada = false;
    {
        RelojArena reloj;
        grabada = Graba_Accion(this, m_estado, Modo_Grabar::Modificar, false, conforme, &resultado);
    }
    if (grabada) {
        Pasar_A(QStringLiteral("FrmPN6"));
        return;
    }
    if (resultado == AccionUsuario::Resultado::Sin_Padre)
        return;
    if (regla) {
        // Nothing stored: the lines as the rows give them now.
        kw::Poner_Costes(m_estado.gtAccion, kw::Costes_De(leida));
        m_estado.costesSinLeer.clear();
        Accion_A_Pantalla();
        Aviso(6007, regla);
        m_dato[kGestion]->setFocus();
        return;
    }
    // A store that failed (told) leaves the screen all the same: back to page 3/3 with the amounts
    // kept in the record, so the user is never held here while the file cannot be written.
    Pasar_A(QStringLiteral("FrmPN6"));
}

// Opens a cost editor with the lines as they stand; the equipment and miscellaneous editors read
// the action from the report-context row.
void FrmPN7::Editor(const QString &pantalla, const QString &modo, bool contexto)
{
    Pantalla_A_Accion();
    if (contexto)
        ContextoInforme::Grabar(m_estado, m_estado.gtAccion.QXACNRO);
    if (!modo.isEmpty())
        m_estado.gsModo = modo;
    Pasar_A(pantalla);
}

} // namespace kw04
