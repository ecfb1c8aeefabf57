#pragma once

#include "engine/core/Callback.h"
#include "foundation/util/Singleton.h"
#include "npc/dialogue/Dialogue.h"
#include "npc/dialogue/NoticeTypes.h"

namespace qs {

class POOL_UINotice;
class UINotice;

/// Shows a spoken line in a bubble over its speaker. The callback runs once: with true when the line is
/// acknowledged or answered, with false when a newer one takes its place or the speaker has gone.
class NoticeManager : public Singleton<NoticeManager> {
public:
    Ref<SceneObject> chatMessageSpawnParent;
    Ref<POOL_UINotice> poolUINotice;

    /// The link and the video's address are empty when there is none.
    void SpawnCallbackNotice(NoticeTypes kind, const std::string& message, const std::string& name,
                             Callback<bool> callback, SceneObject& target, const std::string& link,
                             const std::string& introURL);
    /// With the segment's answers. Its link is found in its text.
    void SpawnCallbackNotice(NoticeTypes kind, const DialogueSegment& dialogue, const std::string& name,
                             Callback<bool> callback, SceneObject& target, const std::string& introURL = {});
    /// A line of a Dialogue: a link in it stays in the text, in italics.
    void SpeakLine(const std::string& line, const std::string& name, Callback<bool> callback,
                   SceneObject& target);

private:
    UINotice& TakeNotice(NoticeTypes kind);
};

/// The murmur that goes with every spoken line.
void PlayLecturerVoice(const SceneObject& speaker);

}  // namespace qs
