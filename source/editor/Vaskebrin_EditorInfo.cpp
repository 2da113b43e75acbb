/*
 * Limits the scale and resizes the component where it stands, hiding it meanwhile. At 1.2 a base
 * of 498 by 330 becomes 597 by 396.
 */
#include "editor/Vaskebrin_EditorInfo.h"

namespace vaskebrin
{
void Vaskebrin_EditorInfo::setScale (float newScale)
{
    // Written as a negation because NaN fails every comparison and so lands here.
    if (! (newScale >= minScale))
        scale = minScale;
    else
        scale = maxScale < newScale ? maxScale : newScale;

    component->setVisible (false);
    component->setBounds (component->getX(),
                          component->getY(),
                          static_cast<int> (static_cast<float> (width) * scale),
                          static_cast<int> (static_cast<float> (height) * scale));
    component->setVisible (true);
}
} // namespace vaskebrin
