#pragma once

#include "foundation/util/ObjectPool.h"
#include "npc/dialogue/Dialogue.h"

namespace qs {

class Button;
class CanvasGroup;
class Image;
class Text;

/// The button of one answer.
class UIDialogueOption : public Component {
public:
    DialogueChoice dialogueChoice;
    Ref<Text> dialogueText;
    Ref<Image> image;  ///< The highlight.
    Ref<Button> button;

    void Setup(Callback<const DialogueChoice&> callback, const DialogueChoice& choice);
    /// It answers only once.
    void SelectOption();
    void Hover(bool hover);

private:
    void OnDisable() override { Hover(false); }

    Callback<const DialogueChoice&> selectedOptionCallback;
};

/// Shows its group while at least one answer is out.
class PoolUIDialogueOption : public ObjectPool<UIDialogueOption> {
public:
    Ref<CanvasGroup> optionsCanvasGroup;
    int poolCount = 0;

    UIDialogueOption& GetFromObjectPool() override;
    void ReturnToObjectPool(UIDialogueOption& option) override;

    /// A button for each choice, in their order.
    std::vector<Ref<UIDialogueOption>> Offer(const std::vector<DialogueChoice>& choices,
                                             const Callback<const DialogueChoice&>& onChosen);
    /// Takes them all back, and empties the list.
    void Withdraw(std::vector<Ref<UIDialogueOption>>& options);

private:
    void UpdateGroup();
};

}  // namespace qs
