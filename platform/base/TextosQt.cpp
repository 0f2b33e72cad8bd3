/*
 * Answers Qt's requests for translated words through a QTranslator of its own. A request goes
 * first to the numbered common texts and then, in Spanish only, to Qt's own translation. The
 * single translator reads the current language at each request, so changing language only needs it
 * to be installed again, which makes the widgets ask anew.
 */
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
    const char *texto;
    int numero;
};

// The menu of a box of one line (QLineEdit) and of several (QWidgetTextControl).
constexpr Palabra kMenuDeCaja[] = {
    {"&Undo", 100}, {"&Redo", 101}, {"Cu&t", 102}, {"&Copy", 103}, {"&Paste", 104},
    {"Delete", 105}, {"Select All", 106}, {"Copy &Link Location", 107},
};
// The standard buttons (QPlatformTheme).
constexpr Palabra kBotones[] = {
    {"OK", 108}, {"Cancel", 109}, {"Yes", 110}, {"No", 111}, {"Close", 112},
};

// The match is exact, "&" included. As 0 means not found, no table entry may use it as its number.
template <std::size_t N>
int Buscar(const Palabra (&palabras)[N], const char *texto)
{
    for (const Palabra &p : palabras)
        if (std::strcmp(p.texto, texto) == 0)
            return p.numero;
    return 0;
}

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
        // A null string tells Qt there is no translation here, so it tries the other translators
        // and then shows the source text.
        return {};
    }

    // No file is loaded into this object itself, so the base class would report it empty and
    // installing it would announce no language change.
    bool isEmpty() const override { return false; }

private:
    // Must be declared before m_hayQtEspanol, whose initialiser calls load on it.
    QTranslator m_qtEspanol;
    bool m_hayQtEspanol;
};

struct Instalada {
    // Turns null when the application is destroyed, so a later application gets a new translator.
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
    if (std::strcmp(contexto, "QLineEdit") == 0 || std::strcmp(contexto, "QWidgetTextControl") == 0)
        return Buscar(kMenuDeCaja, texto);
    if (std::strcmp(contexto, "QPlatformTheme") == 0)
        return Buscar(kBotones, texto);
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
        // Taken out first so that it is not listed twice.
        QCoreApplication::removeTranslator(i.traduccion);
    }
    QCoreApplication::installTranslator(i.traduccion);
    i.idioma = Textos::Idioma();
}

} // namespace TextosQt
