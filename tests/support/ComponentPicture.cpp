/*
 * Renders components offscreen, tells whether any pixel of a picture is not fully transparent, and
 * writes pictures out as PNG files.
 */
#include "support/ComponentPicture.h"

namespace vaskebrin::test
{
juce::Image paintComponent (juce::Component& component, juce::Colour background)
{
    // A component without a size still gets a 1 by 1 image.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (background);
    component.paintEntireComponent (g, false);
    return image;
}

bool isBlank (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

void savePicture (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::File (KELVO_TEST_PICTURES_FOLDER);
    folder.createDirectory();

    const auto file = folder.getChildFile (name + ".png");
    // FileOutputStream appends to an existing file, so an old picture left here would stay in
    // front of the new one.
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (image, stream);
}
} // namespace vaskebrin::test
