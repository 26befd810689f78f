#pragma once

// Doravist's start: the program takes up Turkish (its locale and Qt's own texts),
// then the login window loads (and with it the hidden main window, which counts
// the cheques due within three days), then shows. The question about those
// cheques waits for the right password.
namespace startup {

// False when the start could not go on, for example without parola.mdb or
// user.mdb; the user has been told why and no window is left open.
bool start();

}  // namespace startup
