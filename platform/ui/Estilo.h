#pragma once

// The programs' widget style: the one the application would use anyway, with the programs' own
// drawn pictures for the toolbar's overflow button and the frame buttons of the windows inside the
// main window. The style's own pictures for them are image files, and decoding the first of them
// makes Qt load every image plug-in while the first window is built. Every text box the style
// polishes refuses control characters (Campos::Sin_Caracteres_De_Control), and every button it
// polishes is pressed by Enter when it has the focus (Botones::Pulsar_Con_Intro); a read-only box is
// reached with a click, not with Tab (Foco::Sin_Tab_Si_Solo_Lectura), and a frame that only holds
// controls (a window inside the main window, a scroll area) takes no focus from a click, a window
// not current being made current by it (Foco::Marco_Sin_Clic). A control on a tab or page
// not shown that takes the focus brings its pages forward (Foco::Mostrar_Paginas_Al_Enfocar).
namespace Estilo {

// Installs the style. Called once the application object exists, before the first window.
void Instalar();

} // namespace Estilo
