// The model outside the view: while a module outside modelling is current, the model lives in the
// framework's external block table and the project container is bound to it.
#pragma once

// Moves the working model into the external block table and binds a new container (keeping the
// data-model project) to it. The process's current directory is left alone.
void MoveModelDatabase();
