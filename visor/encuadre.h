// Whole-model views: fitting the model in the window from the present direction,
// the standard views, and the refit after a reload that made the model larger.
#pragma once

enum class Vista { planta, frente, lateral, isometrica };

// Looks at the centre of the model's box from the present direction, from the
// distance at which the box's enclosing sphere fills the window.
void encuadrarModelo();

// Plan (from above, X to the right and Y up the screen), front (from -Y, X to
// the right), side (from +X, Y to the right) or isometric (from -X -Y, above),
// each fitted to the whole model. Plan, front and side are orthographic, so
// that members behind one another fall on the same pixels; the isometric view
// keeps the projection the camera has.
void ponerVista(Vista v);

// After a reload: when the new model's box is not inside the one the camera was
// set for, the box is taken anew and the model fitted from the same direction;
// otherwise the view stays as it was.
void reencuadrarSiCrecio();
