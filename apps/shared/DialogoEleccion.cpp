/*
 * Builds the common frame of the pick dialogs and routes its buttons to the Tomar and Buscar of
 * the derived dialog. A derived constructor creates its search rows first and then calls Colocar,
 * which lays out the list and takes the Tab order from the rows created so far. A search binds its
 * query to the grid and calls Leer_Lista, whose outcome turns the take button on or off.
 */
#include "apps/shared/DialogoEleccion.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Foco.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Ventanas::Twips_A_Pixeles;

DialogoEleccion::DialogoEleccion(const QString &nombre, QSize twips, int botones, const QString &letra,
                                 QWidget *parent)
    : QDialog(parent), m_letra(letra)
{
    setObjectName(nombre);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips_A_Pixeles(twips.width()), Twips_A_Pixeles(twips.height()));
    const int ancho = width() - 16;
    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK21"));
    m_titulo->setGeometry(8, 8, ancho, 24);
    m_cabecera = new BarraQK2(this);
    m_cabecera->setObjectName(QStringLiteral("BarraQK22"));
    m_cabecera->setEstilo(BarraQK2::Estilo::Claro);
    m_grid = new GridEX(this);
    for (int i = 0; i < botones; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
        m_boton << b;
    }
    // Releer is virtual and runs after construction, so a derived dialog's own way of reading is
    // the one used.
    m_grid->setReleer([this] { Releer(); });
    if (!m_boton.isEmpty())
        connect(m_grid, &GridEX::lecturaCambiada, m_boton[0], &QWidget::setEnabled);
    Ventanas::Centrar_En_Propietario(this);
}

void DialogoEleccion::Pulsar_Boton(int indice)
{
    switch (indice) {
    case 0:
        // Checked here as well as through the disabled button, because this method is public and
        // can be called without a click.
        if (m_grid->leida())
            Tomar();
        break;
    case 1:
        reject();
        break;
    case 2:
        Buscar();
        break;
    default:
        break;
    }
}

bool DialogoEleccion::Leer_Lista()
{
    return m_grid->Reenlazar();
}

void DialogoEleccion::Avisar(const QString &titulo, const QString &texto, const QString &tituloEu,
                             const QString &textoEu)
{
    const bool c = m_letra == u"C";
    clsMensaje(this).Mostrar(c ? titulo : tituloEu, c ? texto : textoEu, clsMensaje::Exclamacion,
                             clsMensaje::BotonAceptar, m_letra);
}

void DialogoEleccion::Poner_Textos(const QString &titulo, const QString &cabecera)
{
    const bool c = Castellano();
    const QStringList botones{c ? QStringLiteral("Seleccionar") : QStringLiteral("Aukeratu"),
                              c ? QStringLiteral("Cancelar") : QStringLiteral("Ezeztatu"),
                              c ? QStringLiteral("Buscar") : QStringLiteral("Bilatu")};
    m_titulo->setTitulo(titulo);
    m_cabecera->setTitulo(cabecera);
    // Bounded by both lists: a dialog with two buttons skips the search caption, and a button past
    // the third gets no text here.
    for (int i = 0; i < m_boton.size() && i < botones.size(); ++i)
        m_boton[i]->setText(botones[i]);
}

void DialogoEleccion::Colocar(int arriba)
{
    m_cabecera->setGeometry(8, arriba, width() - 16, 18);
    // The list ends 52 pixels above the bottom edge whatever `arriba` is, 6 above the buttons. In
    // a dialog 328 pixels high with `arriba` 90, it starts at 110, is 166 high and ends at 276;
    // the buttons start at 282.
    m_grid->setGeometry(8, arriba + 20, width() - 16, height() - arriba - 72);
    // Take and cancel are used without a check, so the dialog must have been built with at least
    // two buttons.
    m_boton[0]->setGeometry(width() - 240, height() - 46, 110, 38);
    m_boton[1]->setGeometry(width() - 120, height() - 46, 110, 38);
    // Tab as the dialog reads: the search boxes and their button, the list, take and cancel.
    QList<QWidget *> orden(m_busquedas.cbegin(), m_busquedas.cend());
    if (m_boton.size() > 2)
        orden << m_boton[2];
    orden << m_grid << m_boton[0] << m_boton[1];
    Foco::Orden(orden);
}

QLabel *DialogoEleccion::Etiqueta_Busqueda(int fila)
{
    auto *etiqueta = new QLabel(this);
    etiqueta->setObjectName(QStringLiteral("Etiqueta(%1)").arg(fila));
    // Rows are 28 pixels apart: row 0 starts at 40 and row 1 at 68, ending at 90, so `arriba` must
    // lie below the last row.
    etiqueta->setGeometry(8, 40 + 28 * fila, 90, 22);
    return etiqueta;
}

QLineEdit *DialogoEleccion::Texto_Busqueda(const QString &nombre, int fila)
{
    auto *texto = new QLineEdit(this);
    texto->setObjectName(nombre);
    texto->setMaxLength(50);
    texto->setGeometry(100, 40 + 28 * fila, 340, 22);
    m_busquedas << texto;
    return texto;
}
