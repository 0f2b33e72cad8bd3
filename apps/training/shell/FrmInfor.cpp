/*
 * Shows a modal list of five document buttons and hands the chosen PDF to a viewer. The button's
 * index runs through everything: it picks the caption, the file name for the session's language
 * letter and, from that, the path that is checked and opened. The viewer is a replaceable
 * function, and failures are reported in a message box while the dialog stays open.
 */
#include "apps/training/shell/FrmInfor.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kw04 {

using ModUtil::Carga_Texto;

namespace {

// Captions are texts 2501 to 2505; the Spanish and the Basque file of each document.
struct Documento {
    const char *castellano;
    const char *euskera;
};
// The position is the document index: row i goes with caption 2501 + i and button CmdPDF(i), so
// rows and captions must be reordered together.
constexpr Documento kDocumentos[] = {
    {"Decreto 57.pdf", "Decreto 57.pdf"},
    {"Decreto 82.pdf", "Decreto 82.pdf"},
    {"Decreto Facturas.pdf", "Faktura Dekretua.pdf"},
    {"Normativa-Arauakdiplomas.pdf", "Normativa-Arauakdiplomas.pdf"},
    {"LisConsulHom04.pdf", "LisConsulHom04E.pdf"},
};

// A button whose long caption wraps over several lines.
QPushButton *Boton_Documento(const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(padre);
    auto *l = new QLabel(texto, b);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    // The label covers the button, so it must let mouse events through for the button to receive
    // the click.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *caja = new QHBoxLayout(b);
    caja->setContentsMargins(8, 4, 8, 4);
    caja->addWidget(l);
    // The button has no text of its own, as the caption sits in the child label; the accessible
    // name supplies it to assistive tools.
    b->setAccessibleName(texto);
    return b;
}

} // namespace

// The state is kept by reference and must outlive the dialog. An empty `abrir` falls back to the
// desktop's viewer.
FrmInfor::FrmInfor(const ModVarCon &estado, QWidget *parent, Abridor abrir)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_estado(estado),
      m_abrir(abrir ? std::move(abrir) : Abridor([](const QUrl &u) { return QDesktopServices::openUrl(u); }))
{
    setObjectName(QStringLiteral("FrmInfor"));
    setModal(true);
    setFixedSize(Ventanas::Twips_A_Pixeles(10770), Ventanas::Twips_A_Pixeles(6525));
    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK2"));
    m_titulo->setGeometry(0, 0, width(), Ventanas::Twips_A_Pixeles(360));
    const QString &letra = estado.letra();
    m_titulo->setTitulo(letra == u"C"   ? QStringLiteral("INFORMACION")
                        : letra == u"E" ? QStringLiteral("INFORMAZIOA")
                                        : QStringLiteral("Título"));
    // The count must match the rows of kDocumentos. Tops step by 960 twips for a height of 930, so
    // the last button spans 4560 to 5490 and ends above the accept button at 5640.
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = Boton_Documento(Carga_Texto(2501 + i), this);
        b->setObjectName(QStringLiteral("CmdPDF(%1)").arg(i));
        b->setGeometry(Ventanas::Twips(240, 720 + 960 * i, 10335, 930));
        connect(b, &QPushButton::clicked, this, [this, i] { Abrir_Documento(i); });
    }
    auto *aceptar = new QPushButton(Carga_Texto(9001), this);
    aceptar->setObjectName(QStringLiteral("Boton(0)"));
    aceptar->setGeometry(Ventanas::Twips(8520, 5640, 2098, 750));
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    Ventanas::Centrar_En_Pantalla(this);
}

QString FrmInfor::Fichero(int indice, const QString &letra)
{
    // An index outside the table gives an empty name, which Abrir_Documento takes as nothing to
    // open.
    if (indice < 0 || indice >= int(std::size(kDocumentos)))
        return {};
    return QString::fromUtf8(letra == u"C" ? kDocumentos[indice].castellano : kDocumentos[indice].euskera);
}

QString FrmInfor::Ruta(int indice) const
{
    return Paths::join(m_estado.ajustes().carpeta, QStringLiteral("/Files/") + Fichero(indice, m_estado.letra()));
}

void FrmInfor::Abrir_Documento(int indice)
{
    // Without this return, a bad index would leave Ruta with just the folder, and the user would
    // be told of a missing file.
    if (Fichero(indice, m_estado.letra()).isEmpty())
        return;
    const QString ruta = Ruta(indice);
    // Zero means no message. The file is checked before the viewer is called, so a missing file
    // gives 5092 and a refused one 5008.
    int texto = 0;
    if (!QFileInfo(ruta).isFile())
        texto = 5092;
    else if (!m_abrir(QUrl::fromLocalFile(ruta)))
        texto = 5008;
    if (texto)
        clsMensaje(this).Mostrar(Carga_Texto(6002), Carga_Texto(texto), clsMensaje::Exclamacion,
                                 clsMensaje::BotonAceptar, m_estado.letra());
}

} // namespace kw04
