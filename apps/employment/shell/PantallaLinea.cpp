/*
 * Builds the frame shared by the screens of a line and routes its button clicks to virtual
 * handlers that each screen overrides. Buttons are tied together by object name: creation names
 * them "Boton(n)", and wiring, enabling and lookup find them again by that name, so an index must
 * be unique within a screen. A screen with a list first creates it, which stores the grid, its
 * line and its loading function; reopening a row and the guard on the list buttons then work from
 * those stored members. Header texts are filled from the shared state when the screen is shown,
 * not when it is built.
 */
#include "apps/employment/shell/PantallaLinea.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Pasos.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

constexpr int kAnchoTitulo = 560; // pixels a bold step title may take

} // namespace

PantallaLinea::PantallaLinea(ModVaCo &estado, const QString &nombre, const QString &paso, const QString &subtitulo)
    : m_estado(estado)
{
    setObjectName(nombre);
    resize(788, 504);
    m_linea = new BarraQK2(this);
    m_linea->setObjectName(QStringLiteral("BarraQK22"));
    auto *proyecto = new EtiquetaDato(this);
    proyecto->setObjectName(QStringLiteral("LblProyecto"));
    proyecto->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    // A project name of a hundred characters takes two lines rather than widen the screen, and no
    // more: the screen's rows keep their place.
    proyecto->setWordWrap(true);
    // Set through the local pointer because m_proyecto is a plain QLabel, which has no such
    // method.
    proyecto->setLineasMaximas(2);
    m_proyecto = proyecto;
    m_paso = new BarraQK2(this);
    m_paso->setObjectName(QStringLiteral("BarraQK21"));
    m_paso->setEstilo(BarraQK2::Estilo::Claro);
    Poner_Paso(paso, subtitulo);

    m_cuerpo = new QVBoxLayout;
    m_botones = new QHBoxLayout;
    // This stretch separates the two groups: left buttons are inserted before it, right ones
    // appended after it.
    m_botones->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_linea);
    l->addWidget(m_proyecto);
    l->addWidget(m_paso);
    // The stretch factor of 1 gives spare height to the body, so the strips and the button row
    // stay at the edges.
    l->addLayout(m_cuerpo, 1);
    l->addLayout(m_botones);
}

void PantallaLinea::Poner_Paso(const QString &paso, const QString &subtitulo)
{
    // A title as long as a sentence (the dialogs name their item by a whole caption) shows in the
    // strip's plain letter, which leaves it room on one line.
    QFont negrita = font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.15);
    // The width is measured in bold at 1.15 times the widget's font size, so a 10 point font is
    // measured at 11.5. Only a title without a subtitle can move to the plain line, since
    // otherwise that line is taken.
    if (subtitulo.isEmpty() && QFontMetrics(negrita).horizontalAdvance(paso) > kAnchoTitulo) {
        m_paso->setTitulo(QString());
        m_paso->setSubtitulo(paso);
        return;
    }
    m_paso->setTitulo(paso);
    m_paso->setSubtitulo(subtitulo);
}

QPushButton *PantallaLinea::Anadir_Boton(int indice, int texto, bool izquierda)
{
    auto *b = new QPushButton(Carga_Texto(texto), this);
    b->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
    b->setToolTip(Carga_Texto(texto));
    b->setMinimumHeight(32);
    b->setMinimumWidth(100);
    // m_izquierda is both the insert position and the count: the first left button goes to 0, the
    // second to 1, and the stretch moves right each time.
    if (izquierda)
        m_botones->insertWidget(m_izquierda++, b);
    else
        m_botones->addWidget(b);
    return b;
}

void PantallaLinea::Anadir_Pasos(int izquierda, int derecha)
{
    Anadir_Boton(2, izquierda, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, derecha);
    // The buttons are looked up by name, so all three must exist before this loop.
    for (int i = 0; i < 3; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
}

GridEX *PantallaLinea::Crear_Lista(QWidget *padre, const QString &nombre, Pasos &pasos, std::function<void()> cargar)
{
    auto *grid = new GridEX(padre);
    grid->setObjectName(nombre);
    connect(grid, &GridEX::dobleClic, this, [this] { Boton_Lista(4); });
    // pasos is captured by reference and must outlive the grid's use of this callback. m_cargar is
    // read when the callback runs, which is why it can be assigned further down. A second call
    // would replace the stored list, so a screen holds one.
    grid->setReleer([this, &pasos] {
        RelojArena reloj;
        pasos.Lee_Junto_O_Cierra(this, m_cargar);
    });
    m_lista = grid;
    m_pasos = &pasos;
    m_cargar = std::move(cargar);
    return grid;
}

AccionUsuario::Estado PantallaLinea::Abre_Fila(const QList<int> &clave, const std::function<bool()> &leerFila)
{
    // Dereferences m_pasos and m_lista, so Crear_Lista must have run first.
    return m_pasos->Abre_Fila(this, *m_lista, clave, m_cargar, leerFila);
}

void PantallaLinea::Boton_Lista(int indice)
{
    // Double clicks arrive here too, as 4, so an unread list blocks them like the buttons. With no
    // list created the check is passed over.
    if (m_lista && !m_lista->leida())
        return;
    RelojArena reloj;
    switch (indice) {
    case 3:
        Borrar();
        break;
    case 4:
        Modificar();
        break;
    case 5:
        Nuevo();
        break;
    default:
        break;
    }
}

QHBoxLayout *PantallaLinea::Anadir_Botones_Lista()
{
    auto *fila = new QHBoxLayout;
    const int textos[3] = {9009, 9005, 9010};
    for (int i = 0; i < 3; ++i) {
        // Counts down to match textos: i = 0 gives button 5 with text 9009, i = 2 gives button 3
        // with text 9010.
        const int indice = 5 - i;
        auto *b = new QPushButton(Carga_Texto(textos[i]), this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
        b->setToolTip(Carga_Texto(textos[i]));
        b->setMinimumHeight(32);
        b->setMinimumWidth(100);
        fila->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, indice] { Boton_Lista(indice); });
    }
    fila->addStretch();
    m_cuerpo->addLayout(fila);
    return fila;
}

void PantallaLinea::Habilita_Botones_Lista(const GridEX *lista)
{
    static const char *const imagenes[3][2] = {{"BORRAR", "BORRARDES"}, {"MODIFICAR", "MODIFDES"}, {"NUEVO", "NUEVODES"}};
    // A list that could not be read has no rows, and may not show rows already stored: nothing is
    // added beside it.
    const bool filas = lista->filas() > 0;
    // The buttons must already exist, because boton() gives null for a missing index. A list read
    // with no rows leaves 5 enabled and 3 and 4 disabled; indice - 3 picks the picture row, so 5
    // uses row 2.
    for (int indice = 3; indice <= 5; ++indice) {
        const bool habilitado = indice == 5 ? lista->leida() : filas;
        boton(indice)->setEnabled(habilitado);
        boton(indice)->setIcon(Iconos::Icono(QString::fromLatin1(imagenes[indice - 3][habilitado ? 0 : 1])));
    }
}

bool PantallaLinea::Salir_Sin_Grabar(bool sinCambios)
{
    // The short circuit means the question appears only when something changed.
    return sinCambios || Avisos::Pregunta(m_estado, this, 277, 191, 3);
}

void PantallaLinea::Poner_Grabar_Salir()
{
    // Indices 1 and 0 are also the ones Anadir_Pasos uses, so a screen takes one set or the other.
    // These clicks go to Salir and Grabar, not to Boton_Click.
    connect(Anadir_Boton(1, 8001, true), &QPushButton::clicked, this, [this] { Salir(); });
    connect(Anadir_Boton(0, 9008), &QPushButton::clicked, this, [this] { Grabar(); });
}

QPushButton *PantallaLinea::boton(int indice) const
{
    return findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(indice));
}

void PantallaLinea::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_linea->setTitulo(m_estado.gsTituloLinea);
    const T_clsIL &p = m_estado.gtProyecto;
    m_proyecto->setText(QString::number(p.QXZJ_IDPRO) + QStringLiteral(" - ") + p.QXZJ_DENCOR);
}

} // namespace zj04
