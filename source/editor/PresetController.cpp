/*
 * Connects the preset buttons to the preset manager. Clicks on the glyph buttons step through
 * presets or open a dialog, while a press on the name is caught as a raw mouse event, so that its
 * modifier keys can choose the action. Dialogs run asynchronously and hand the chosen file to the
 * manager in a stored callback. The name shown is refreshed by the manager's change message, not
 * by the click handlers.
 */
#include "editor/PresetController.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "editor/FileManagerReveal.h"
#include "processor/ProductConstants.h"

namespace vaskebrin
{
namespace
{
// A Factory preset is saved into the User folder beside it, under the same name.
juce::String userFolderVersionOf (const juce::String& presetPath)
{
#if JUCE_WINDOWS
    // The separators on both sides make this match a whole folder name only; a path without such a
    // folder comes back unchanged.
    return presetPath.replace ("\\Factory\\", "\\User\\");
#else
    return presetPath.replace ("/Factory/", "/User/");
#endif
}
} // namespace

PresetController::PresetController (juce::Component& parentToUse, PresetManager& presetManagerToUse, int width)
    : parent (parentToUse)
    , presetManager (presetManagerToUse)
{
    // The name fills the space between two margins of 150 pixels: a width of 498 leaves it 198.
    nameButton.setBounds (150, 15, width - 300, 20);
    nameButton.setText (presetManager.getCurrentPresetName());
    parent.addAndMakeVisible (nameButton);

    const struct
    {
        Vaskebrin_ShapeButton& button;
        int x;
        int shape;
    } glyphButtons[] = {
        { previousButton, width - 111, Vaskebrin_ShapeButton::leftChevron },
        { nextButton, width - 86, Vaskebrin_ShapeButton::rightChevron },
        { loadButton, width - 61, Vaskebrin_ShapeButton::box },
        { saveButton, width - 34, Vaskebrin_ShapeButton::plus },
    };

    for (const auto& glyph : glyphButtons)
    {
        glyph.button.setBounds (glyph.x, 16, 20, 20);
        glyph.button.setShape (glyph.shape);
        glyph.button.setColour (buttonColourId, Colours::white);
        glyph.button.setColour (buttonDownColourId, Colours::grey);
        glyph.button.addListener (this);
        parent.addAndMakeVisible (glyph.button);
    }

    // The constructor has already set the first name, so this listener only has to follow later
    // changes.
    presetManager.addChangeListener (this);
    // False limits the listener to events on the button itself, leaving out those of child
    // components.
    nameButton.addMouseListener (this, false);

    loadCallback = [this] (const juce::FileChooser& chooser)
    {
        const auto file = chooser.getResult();

        // A cancelled dialog returns an empty File, which must not reach the manager.
        if (file != juce::File())
            presetManager.loadPreset (file);
    };

    saveCallback = [this] (const juce::FileChooser& chooser)
    {
        const auto file = chooser.getResult();

        if (file != juce::File())
            presetManager.savePreset (file);
    };
}

PresetController::~PresetController()
{
    // The manager is only referenced here and may live on, so it must not keep a pointer to this
    // object.
    presetManager.removeChangeListener (this);
    nameButton.removeMouseListener (this);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        openSavePresetDialog();
    else if (button == &previousButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextButton)
        presetManager.loadNextPreset();
    else if (button == &loadButton)
        openLoadPresetDialog (false);
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    nameButton.setText (presetManager.getCurrentPresetName());
}

void PresetController::mouseDown (const juce::MouseEvent& event)
{
    // Ctrl is tested first, so Ctrl and Alt together reveal the folder. Alt opens the dialog at
    // the product's preset folder, a plain press at the current preset.
    if (event.mods.isCtrlDown())
        revealInFileManager (juce::File (presetManager.getCurrentPresetPath()));
    else if (event.mods.isAltDown())
        openLoadPresetDialog (false);
    else
        openLoadPresetDialog (true);
}

void PresetController::openSavePresetDialog()
{
    launchDialog ("Save Preset",
                  juce::File (userFolderVersionOf (presetManager.getCurrentPresetPath())),
                  juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                  saveCallback);
}

void PresetController::openLoadPresetDialog (bool atCurrentPreset)
{
    launchDialog ("Load Preset",
                  juce::File (atCurrentPreset ? presetManager.getCurrentPresetPath() : kProductPresetPath),
                  juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                  loadCallback);
}

void PresetController::launchDialog (const juce::String& title, const juce::File& start, int flags, const std::function<void (const juce::FileChooser&)>& completion)
{
    // Destroying the chooser closes a dialog that is still open, without its completion.
    fileChooser.reset();
    fileChooser = std::make_unique<juce::FileChooser> (title, start, kPresetExtension, true, false, nullptr);
    // This returns at once while the dialog stays open, which is why the chooser is a member and
    // not a local.
    fileChooser->launchAsync (flags, completion, nullptr);
}
} // namespace vaskebrin
