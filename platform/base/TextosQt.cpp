#include "platform/base/TextosQt.h"
#include "platform/base/Textos.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <cstring>

namespace TextosQt {

namespace {

struct Palabra {
    const char *contexto;
    const char *texto;
    int numero;
};

// The menu of a box of one line (QLineEdit) and of several (QWidgetTextControl), and the standard
// buttons (QPlatformTheme).
constexpr Palabra kPalabras[] = {
    {"QLineEdit", "&Undo", 100},
    {"QLineEdit", "&Redo", 101},
    {"QLineEdit", "Cu&t", 102},
    {"QLineEdit", "&Copy", 103},
    {"QLineEdit", "&Paste", 104},
    {"QLineEdit", "Delete", 105},
    {"QLineEdit", "Select All", 106},
    {"QWidgetTextControl", "&Undo", 100},
    {"QWidgetTextControl", "&Redo", 101},
    {"QWidgetTextControl", "Cu&t", 102},
    {"QWidgetTextControl", "&Copy", 103},
    {"QWidgetTextControl", "&Paste", 104},
    {"QWidgetTextControl", "Delete", 105},
    {"QWidgetTextControl", "Select All", 106},
    {"QWidgetTextControl", "Copy &Link Location", 107},
    {"QPlatformTheme", "OK", 108},
    {"QPlatformTheme", "Cancel", 109},
    {"QPlatformTheme", "Yes", 110},
    {"QPlatformTheme", "No", 111},
    {"QPlatformTheme", "Close", 112},
};

class Traduccion : public QTranslator {
public:
    Traduccion()
        : m_hayQtEspanol(m_qtEspanol.load(QStringLiteral("qtbase_es"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
    }

    QString translate(const char *contexto, const char *texto, const char *desambiguacion,
                      int n) const override
    {
        if (const int numero = Numero(contexto, texto))
            return Textos::Texto_Comun(numero, Textos::Letra_Idioma());
        // Debian's Qt translations; without them the numbered texts still answer.
        if (Textos::Idioma() == 1 && m_hayQtEspanol)
            return m_qtEspanol.translate(contexto, texto, desambiguacion, n);
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    QTranslator m_qtEspanol;
    bool m_hayQtEspanol;
};

struct Instalada {
    QPointer<Traduccion> traduccion; // owned by the application
    int idioma = 0;
};

Instalada &instalada()
{
    static Instalada i;
    return i;
}

} // namespace

int Numero(const char *contexto, const char *texto)
{
    if (!contexto || !texto)
        return 0;
    for (const Palabra &p : kPalabras) {
        if (std::strcmp(p.contexto, contexto) == 0 && std::strcmp(p.texto, texto) == 0)
            return p.numero;
    }
    return 0;
}

void Instalar()
{
    QCoreApplication *app = QCoreApplication::instance();
    Instalada &i = instalada();
    if (!app || (i.traduccion && i.idioma == Textos::Idioma()))
        return;
    if (!i.traduccion) {
        i.traduccion = new Traduccion;
        i.traduccion->setParent(app);
    } else {
        QCoreApplication::removeTranslator(i.traduccion);
    }
    QCoreApplication::installTranslator(i.traduccion);
    i.idioma = Textos::Idioma();
}

} // namespace TextosQt
