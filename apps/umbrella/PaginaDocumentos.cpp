/*
 * Builds a two-tab page of documents, moves their years and programmes between the controls and an
 * entity record, and checks that the two come together. The constructor makes the items through
 * Documento, which also files each year list in m_ano. Loading, saving and checking index m_ano by
 * the same four positions as kAnos and kProgramas, so the three must stay in step.
 * Lista_Documentos chooses the visible specific items from ModVaCo::gtEntidad, not from the record
 * given to Cargar, and runs only through Carga_Textos.
 */
#include "apps/umbrella/PaginaDocumentos.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using ModUtil::Carga_Texto;

namespace {

// Box 43 is here but not in kProgramas, because the third specific document has no year list to
// pair it with.
const PaginaDatos::Campo kCampos[] = {
    {23, &T_clsDG::DG_DGP1}, {24, &T_clsDG::DG_DGP2}, {41, &T_clsDG::DG_DEP1},
    {42, &T_clsDG::DG_DEP2}, {43, &T_clsDG::DG_DEP3},
};
// The year lists' fields, in the order of the lists.
QString T_clsDG::*const kAnos[4] = {&T_clsDG::DG_DGA1, &T_clsDG::DG_DGA2, &T_clsDG::DG_DEA1, &T_clsDG::DG_DEA2};
// The programme boxes of the documents that have a year list, in the same order.
const int kProgramas[4] = {23, 24, 41, 42};

// Bodies whose first specific document has no year list.
bool Sin_Ano_Especifico(const QString &fje)
{
    // Lista_Documentos hides year list 2 by this answer and Primer_Hueco skips its missing year by
    // it, so a body added here changes both.
    return fje == u"SD" || fje == u"P" || fje == u"SI";
}

} // namespace

PaginaDocumentos::PaginaDocumentos(QWidget *parent) : PaginaDatos(5, parent)
{
    m_docum = new QTabWidget(this);
    m_docum->setObjectName(QStringLiteral("Docum"));
    m_docum->setGeometry(Ventanas::Twips(120, 300, 9375, 4455));
    auto *general = new QWidget;
    auto *especifica = new QWidget;
    m_docum->addTab(general, QString());
    m_docum->addTab(especifica, QString());
    Documento(general, 240, 1, 31, 600, 0, 33, 34, 23);
    Documento(general, 1560, 2, 35, 600, 1, 37, 38, 24);
    Etiqueta(61, especifica, 120, 120, 9000, 600);
    // Each specific item's text has room for three lines; its year and programme go below it.
    m_numero[0] = Documento(especifica, 780, 5, 62, 630, 2, 64, 63, 41);
    m_numero[1] = Documento(especifica, 1860, 6, 66, 630, 3, 68, 67, 42);
    // The -1 leaves out both the year list and its caption, so the 0 given as the caption's number
    // is never used.
    m_numero[2] = Documento(especifica, 2940, 7, 69, 630, -1, 0, 70, 43);
    Etiqueta(43, this, 120, 4800, 9375, 1100);
    setCampos(kCampos);
    // Has to follow the Documento calls, since the first of them is what sets m_ano[0].
    setPrimerControl(m_ano[0]);
}

QLabel *PaginaDocumentos::Documento(QWidget *pestana, int y, int n, int texto, int alto, int ano,
                                    int etiquetaAno, int etiquetaPrograma, int caja)
{
    QLabel *numero = Rotulo(QStringLiteral("Label%1").arg(n), pestana, 120, y, 400);
    // Label numbers run on across the tabs, but each tab counts from 1: Label5 shows "1.-" and
    // Label7 "3.-".
    numero->setText(QStringLiteral("%1.-").arg(n > 4 ? n - 4 : n));
    Etiqueta(texto, pestana, 600, y, 8600, alto);
    if (ano >= 0) {
        Etiqueta(etiquetaAno, pestana, 600, y + 660, 600);
        auto *c = new QComboBox(pestana);
        c->setObjectName(QStringLiteral("Año(%1)").arg(ano));
        // The year row starts where a 630-high text ends: for the item at 780 that is 1410, and
        // the list ends at 1725, clear of the next item at 1860.
        c->setGeometry(Ventanas::Twips(1200, y + 630, 1000, 315));
        c->addItems({QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2004")});
        // Filling an empty combo box selects its first entry, so without this line an untouched
        // document would count as one of 2001.
        c->setCurrentIndex(-1);
        Campos::Resaltar(c);
        m_ano[ano] = c;
    }
    Etiqueta(etiquetaPrograma, pestana, 2400, y + 660, 1000);
    Caja(caja, pestana, 3480, y + 630, 5600, 50);
    return numero;
}

void PaginaDocumentos::Al_Mostrar()
{
    m_docum->setCurrentIndex(0);
}

void PaginaDocumentos::Cargar(const T_clsDG &entidad)
{
    PaginaDatos::Cargar(entidad);
    // A year selects its entry by its last digit; an empty one, or one the list cannot show,
    // selects none.
    for (int i = 0; i < 4; ++i) {
        // Trimmed because a trailing space would otherwise be taken for the last digit.
        const QString ano = (entidad.*kAnos[i]).trimmed();
        const int posicion = ano.isEmpty() ? -1 : ano.right(1).toInt() - 1;
        // "2003" gives 3 - 1 = 2, the third entry; "2010" gives -1 and selects none. The emptiness
        // test must stay first, since an empty text has no character [0].
        m_ano[i]->setCurrentIndex(!ano.isEmpty() && ano.right(1)[0].isDigit() && posicion >= 0 && posicion < 4
                                      ? posicion : -1);
    }
}

void PaginaDocumentos::Guardar(T_clsDG &entidad) const
{
    PaginaDatos::Guardar(entidad);
    // A list with no selection stores an empty year, which Cargar reads back as no selection.
    for (int i = 0; i < 4; ++i)
        entidad.*kAnos[i] = m_ano[i]->currentIndex() < 0 ? QString() : m_ano[i]->currentText();
}

void PaginaDocumentos::Carga_Textos()
{
    Poner_Etiquetas({{31, 904}, {35, 905}, {33, 450}, {37, 450}, {34, 451}, {38, 451}});
    m_docum->setTabText(0, Carga_Texto(901));
    m_docum->setTabText(1, Carga_Texto(902));
    // Labels 61, 62, 66 and 69 are in neither list of captions here, because their text depends on
    // the classification and is set by this call.
    Lista_Documentos();
    Poner_Etiquetas({{64, 450}, {68, 450}, {63, 451}, {67, 451}, {70, 451}, {43, 903}});
}

void PaginaDocumentos::Lista_Documentos()
{
    const QString fje = ModVaCo::gtEntidad.DG_FJE;
    // Text of the intro and of items 1 to 3; 0 hides the group.
    int textos[4] = {0, 906, 907, 908};
    // A classification that matches no branch keeps the three items above without an intro. "GF",
    // for example, gets intro 909 and item 910, and loses items 2 and 3.
    if (fje.isEmpty())
        textos[0] = 0, textos[1] = 917, textos[2] = 918, textos[3] = 0;
    else if (fje == u"GF")
        textos[0] = 909, textos[1] = 910, textos[2] = 0, textos[3] = 0;
    else if (fje == u"GA" || fje == u"QB")
        textos[0] = 911, textos[1] = 912, textos[2] = 913, textos[3] = 0;
    else if (Sin_Ano_Especifico(fje))
        textos[0] = 0, textos[1] = 914, textos[2] = 0, textos[3] = 0;
    else if (fje == u"QR")
        textos[0] = 0, textos[1] = 915, textos[2] = 0, textos[3] = 0;
    else if (fje == u"QO" || fje == u"QC")
        textos[0] = 0, textos[1] = 916, textos[2] = 0, textos[3] = 0;

    // Hiding a control does not empty it: its value stays and Guardar still reads it.
    auto grupo = [](const QList<QWidget *> &controles, bool visible) {
        for (QWidget *w : controles)
            w->setVisible(visible);
    };
    Etiqueta(61)->setVisible(textos[0] != 0);
    grupo({m_numero[0], Etiqueta(62), Etiqueta(63), Dato(41)}, textos[1] != 0);
    grupo({Etiqueta(64), m_ano[2]}, textos[1] != 0 && !Sin_Ano_Especifico(fje));
    grupo({m_numero[1], Etiqueta(66), Etiqueta(68), m_ano[3], Etiqueta(67), Dato(42)}, textos[2] != 0);
    grupo({m_numero[2], Etiqueta(69), Etiqueta(70), Dato(43)}, textos[3] != 0);
    const int etiquetas[4] = {61, 62, 66, 69};
    for (int i = 0; i < 4; ++i)
        Etiqueta(etiquetas[i])->setText(textos[i] ? Carga_Texto(textos[i]) : QString());
}

// A document's year and programme go together; the first specific document of the bodies
// without a year list needs no year.
std::optional<PaginaDatos::Hueco> PaginaDocumentos::Primer_Hueco()
{
    // Two passes, so a year without its programme in any document is told before a programme
    // without its year. A document with neither passes both.
    for (int i = 0; i < 4; ++i) {
        if (Texto(kProgramas[i]).isEmpty() && m_ano[i]->currentIndex() >= 0)
            return Hueco{6004, 5022, kProgramas[i]};
    }
    const bool sinAnoEspecifico1 = Sin_Ano_Especifico(ModVaCo::gtEntidad.DG_FJE);
    for (int i = 0; i < 4; ++i) {
        if (i == 2 && sinAnoEspecifico1)
            continue;
        // The gap names the programme box here too, although the year is what is missing.
        if (!Texto(kProgramas[i]).isEmpty() && m_ano[i]->currentIndex() < 0)
            return Hueco{6004, 5005, kProgramas[i]};
    }
    return std::nullopt;
}
