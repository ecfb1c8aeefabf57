/*
 * Takes a notice from the pool, puts it under the chat parent and hands it the text, the speaker
 * and the callback. Plain lines and dialogue segments go through the same TakeNotice, and
 * SpeakLine first separates a link from its line.
 */
#include "npc/dialogue/NoticeManager.h"

#include "engine/ui/Text.h"
#include "foundation/util/ExtensionMethods.h"
#include "npc/dialogue/UINotice.h"
#include "world/ambience/AudioManager.h"

namespace qs {

UINotice& NoticeManager::TakeNotice(NoticeTypes kind) {
    UINotice& notice = poolUINotice->GetFromObjectPool();
    notice.object().SetParent(chatMessageSpawnParent, Keep::Local);
    notice.object().SetLocalScale(Vector3::one);
    // Set for both cases, because a pooled notice still has the alignment of its last use.
    notice.chatText->alignment = kind == NoticeTypes::CallbackReward ? Align::Centre : Align::BottomLeft;
    return notice;
}

void NoticeManager::SpawnCallbackNotice(NoticeTypes kind, const std::string& message, const std::string& name,
                                        Callback<bool> callback, SceneObject& target, const std::string& link,
                                        const std::string& introURL) {
    // The notice is given its pool so that it can return itself when it is done.
    TakeNotice(kind).SetCallback(message, name, std::move(callback), target, link, introURL, *poolUINotice);
}

void NoticeManager::SpawnCallbackNotice(NoticeTypes kind, const DialogueSegment& dialogue,
                                        const std::string& name, Callback<bool> callback, SceneObject& target,
                                        const std::string& introURL) {
    TakeNotice(kind).SetCallback(dialogue, name, std::move(callback), target, introURL, *poolUINotice);
}

void NoticeManager::SpeakLine(const std::string& line, const std::string& name, Callback<bool> callback,
                              SceneObject& target) {
    std::string text;
    std::string link;
    // Without a link the search gives no text to use, so the line is shown as it is and the link
    // stays empty.
    if (!ExtensionMethods::FindHyperlink(line, text, link, false)) text = line;
    SpawnCallbackNotice(NoticeTypes::CallbackMessage, text, name, std::move(callback), target, link, "");
}

void PlayLecturerVoice(const SceneObject& speaker) {
    AudioManager::Instance()->PlayOneShot3DPosition("event:/AI/Ai_Lecturer", speaker);
}

}  // namespace qs
