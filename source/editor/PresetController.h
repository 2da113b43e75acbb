#pragma once

#include "controls/Vaskebrin_ShapeButton.h"
#include "controls/Vaskebrin_TextButton.h"
#include "presets/PresetManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace vaskebrin
{
// The preset bar: shows the current preset's name and steps through, loads, saves and
// reveals presets through the processor's preset manager. It places its buttons on the
// panel that owns it; it is not a component itself.
class PresetController : public juce::Button::Listener
    , public juce::ChangeListener
    , public juce::MouseListener
{
public:
    PresetController (juce::Component& parent, PresetManager& presetManager, int width);
    ~PresetController() override;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void mouseDown (const juce::MouseEvent& event) override;

    void openSavePresetDialog();
    void openLoadPresetDialog (bool atCurrentPreset);

private:
    void launchDialog (const juce::String& title, const juce::File& start, int flags, const std::function<void (const juce::FileChooser&)>& completion);

    juce::Component& parent;
    PresetManager& presetManager;
    Vaskebrin_TextButton nameButton;
    Vaskebrin_ShapeButton previousButton;
    Vaskebrin_ShapeButton nextButton;
    Vaskebrin_ShapeButton saveButton;
    Vaskebrin_ShapeButton loadButton;
    std::function<void (const juce::FileChooser&)> loadCallback;
    std::function<void (const juce::FileChooser&)> saveCallback;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE (PresetController)
};
} // namespace vaskebrin
