// Captions of the general-data screen in the current language, and the list of specific
// documents by the entity's classification.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/GridEX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using ModUtil::Carga_Texto;

// Fills every caption of the screen from numbered texts, so calling it again after a language
// change rewrites them in place. Fixed captions come from index-to-text tables, while the
// specific-documents items depend on the entity: Lista_Documentos turns DG_FJE into four text
// numbers, and those numbers decide both what is shown and what it says. Carga_Textos calls it
// midway and ignores its result.
void FrmDatos::Carga_Textos()
{
    for (int i = 0; i < 6; ++i)
        m_ventana[i]->setTitle(Carga_Texto(452 + i));
    // Each pair is label index, then text number. Labels 61, 62, 66 and 69 are left out because
    // Lista_Documentos writes them.
    const QList<QPair<int, int>> etiquetas = {
        {1, 401}, {2, 402}, {4, 403}, {3, 404}, {7, 405}, {8, 406}, {9, 407}, {10, 408}, {5, 409}, {32, 462},
        {6, 410}, {52, 411}, {0, 412}, {56, 413}, {55, 414}, {53, 415}, {54, 416}, {59, 417}, {58, 418},
        {36, 463}, {57, 419}, {11, 420}, {12, 421}, {13, 422}, {14, 423}, {15, 425}, {17, 426}, {48, 475},
        {60, 467}, {18, 427}, {19, 428}, {20, 429}, {21, 430}, {22, 431}, {23, 432}, {24, 433}, {25, 434},
        {26, 435}, {30, 436}, {40, 458}, {44, 468}, {45, 469}, {46, 470}, {47, 471}, {31, 904}, {35, 905},
        {33, 450}, {37, 450}, {34, 451}, {38, 451}};
    for (const auto &[etiqueta, texto] : etiquetas)
        m_etiqueta[etiqueta]->setText(Carga_Texto(texto));
    m_boton[6]->setText(Carga_Texto(9008));
    m_boton[7]->setText(Carga_Texto(9009));
    m_subventana->setTitle(Carga_Texto(424));
    m_principal->setText(Carga_Texto(466));
    // Grid columns count from 1, so column 1 takes text 437 and column 4 takes 440; a grid with
    // fewer columns stops the loop early.
    for (int c = 1; c <= 4 && c <= m_gridMini->columnas(); ++c)
        m_gridMini->setTitulo(c, Carga_Texto(436 + c));
    m_docum->setTabText(0, Carga_Texto(901));
    m_docum->setTabText(1, Carga_Texto(902));
    Lista_Documentos();
    for (int e : {64, 68})
        m_etiqueta[e]->setText(Carga_Texto(450));
    for (int e : {63, 67, 70})
        m_etiqueta[e]->setText(Carga_Texto(451));
    m_etiqueta[43]->setText(Carga_Texto(903));
    const int botones[4][2] = {{0, 9006}, {1, 9007}, {2, 9010}, {8, 9002}};
    for (const auto &b : botones)
        m_boton[b[0]]->setText(Carga_Texto(b[1]));
    const int editores[5] = {9011, 9012, 9013, 9001, 9002};
    for (int i = 0; i < 5; ++i) {
        m_botRepr[i]->setText(Carga_Texto(editores[i]));
        m_botCNAE[i]->setText(Carga_Texto(editores[i]));
        m_botMini[i]->setText(Carga_Texto(editores[i]));
    }
}

// Shows the items of the specific-documents tab that the classification asks for.
bool FrmDatos::Lista_Documentos()
{
    // A code that matches no branch below keeps the defaults, items 1 to 3 without an intro,
    // whereas an empty code has its own pair of texts.
    const QString fje = ModVaCo::gtEntidad.DG_FJE;
    // Text of the intro and of items 1 to 3; 0 hides the group.
    int textos[4] = {0, 906, 907, 908};
    // Cleared only for P, SD and SI, whose first item is shown without its label 64 and m_ano[2].
    bool conAno1 = true;
    if (fje.isEmpty())
        textos[0] = 0, textos[1] = 917, textos[2] = 918, textos[3] = 0;
    else if (fje == u"GF")
        textos[0] = 909, textos[1] = 910, textos[2] = 0, textos[3] = 0;
    else if (fje == u"GA" || fje == u"QB")
        textos[0] = 911, textos[1] = 912, textos[2] = 913, textos[3] = 0;
    else if (fje == u"P" || fje == u"SD" || fje == u"SI")
        textos[0] = 0, textos[1] = 914, textos[2] = 0, textos[3] = 0, conAno1 = false;
    else if (fje == u"QR")
        textos[0] = 0, textos[1] = 915, textos[2] = 0, textos[3] = 0;
    else if (fje == u"QO" || fje == u"QC")
        textos[0] = 0, textos[1] = 916, textos[2] = 0, textos[3] = 0;

    auto grupo = [](const QList<QWidget *> &controles, bool visible) {
        for (QWidget *w : controles)
            w->setVisible(visible);
    };
    m_etiqueta[61]->setVisible(textos[0] != 0);
    grupo({m_item[4], m_etiqueta[62], m_etiqueta[63], Dato(41)}, textos[1] != 0);
    // Kept apart from the rest of item 1 because it also depends on conAno1.
    grupo({m_etiqueta[64], m_ano[2]}, textos[1] != 0 && conAno1);
    grupo({m_item[5], m_etiqueta[66], m_etiqueta[68], m_ano[3], m_etiqueta[67], Dato(42)}, textos[2] != 0);
    grupo({m_item[6], m_etiqueta[69], m_etiqueta[70], Dato(43)}, textos[3] != 0);
    const int etiquetas[4] = {61, 62, 66, 69};
    // Hidden labels are emptied too, so no text from an earlier classification stays behind. With
    // GA, labels 61, 62 and 66 get 911, 912 and 913, and 69 is blank.
    for (int i = 0; i < 4; ++i)
        m_etiqueta[etiquetas[i]]->setText(textos[i] ? Carga_Texto(textos[i]) : QString());
    return conAno1;
}
