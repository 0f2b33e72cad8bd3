#pragma once
#include "apps/employment/shell/Pasos.h"

namespace zj04 {

// The screens of the entity's social-economy company in gtProyectoES: the company FrmPNES1, the
// partner list FrmPNES2 (which the partner dialog FrmPNES21 replaces while a partner is edited)
// and the economic data FrmPNES3. The company and economic screens stay loaded, hidden while
// another shows, until the user leaves the line.
class Economia : public Pasos {
    Q_OBJECT
public:
    static Economia &De(ModVaCo &estado, MDISoZJ &ventana);
    // The line chosen in the project list, which has read the company into the state.
    static void Abrir(ModVaCo &estado, MDISoZJ &ventana);
    // The company's own capital as its stored partners give it now (another copy of the program
    // may have changed them), for a screen that shows it or judges it; a company never stored has
    // no partners. False when they could not be read (told): the company keeps what it held.
    bool Leer_Capital();

protected:
    QWidget *Nueva(const QString &nombre) override;
    // The company's fields as read at opening.
    bool Sin_Cambios() const override;
    std::optional<db::Parent> Registro() const override;
    // The partner list and the economic data, which show the own capital the partners give.
    bool Lee_Filas(const QString &nombre) const override;
    // 3/3, the own capital the partners give.
    bool Sin_Lista(const QString &nombre) const override;

private:
    Economia(ModVaCo &estado, MDISoZJ &ventana);
};

} // namespace zj04
