#include "support/RepaintCounter.h"

namespace vaskebrin::test
{
namespace
{
class CountingImage : public juce::CachedComponentImage
{
public:
    CountingImage (juce::Component& target, int& counter)
        : component (target)
        , count (counter)
    {
    }

    void paint (juce::Graphics& g) override { component.paintEntireComponent (g, false); }

    bool invalidateAll() override
    {
        ++count;
        return true;
    }

    bool invalidate (const juce::Rectangle<int>&) override
    {
        ++count;
        return true;
    }

    void releaseResources() override {}

private:
    juce::Component& component;
    int& count;
};
} // namespace

RepaintCounter::RepaintCounter (juce::Component& target)
    : component (target)
{
    component.setVisible (true);
    component.setCachedComponentImage (new CountingImage (component, count));

    // Installing the image repaints once; only what follows counts.
    count = 0;
}

RepaintCounter::~RepaintCounter()
{
    // The component owns its cached image and deletes it here.
    component.setCachedComponentImage (nullptr);
}
} // namespace vaskebrin::test
