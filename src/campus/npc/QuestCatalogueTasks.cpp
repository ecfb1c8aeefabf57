/*
 * Turns the JSON of one task into the task object for its kind. ReadTask chooses by "kind"; the
 * readers above it build on NewTask, or on NewNpcTask when an NPC takes part, which also check the
 * keys. An NPC's task carries a template, a function kept now and run later on a scene object to
 * add the component that plays the task out. Texts, clips, pieces and quest ids are resolved while
 * loading, so a mistake in them shows up then and not in the middle of a quest.
 */
#include "campus/npc/ContentChecks.h"
#include "campus/npc/QuestCardLayouts.h"
#include "campus/npc/QuestCatalogue.h"
#include "engine/core/Log.h"
#include "engine/web/Url.h"
#include "foundation/util/Catalogue.h"
#include "npc/quest_ui/UIQuestModalDisplayCallToAction.h"
#include "npc/quests/CardTasks.h"
#include "npc/quests/NPCTasks.h"
#include "npc/quests/QuestInteractions.h"

namespace qs {

namespace {

// The caller lists only the keys of its own kind, and those shared by all kinds are added here. A
// key outside the list is a fault, so a new field must be read and listed together.
template <class Task>
std::shared_ptr<Task> NewTask(const Json& entry, std::vector<std::string> keys) {
    keys.insert(keys.end(), {"kind", "silent"});
    RequireKnownKeys(entry, keys);
    const auto task = std::make_shared<Task>();
    task->silent = OptionalFlag(entry["silent"]);
    return task;
}

// Adds the NPC's keys before passing the list on. A video task thus accepts "video", "title",
// "npc", "track", "camera", "kind" and "silent".
template <class Task, class Process>
std::shared_ptr<Task> NewNpcTask(const Json& entry, std::vector<std::string> keys) {
    keys.insert(keys.end(), {"npc", "track", "camera"});
    const auto task = NewTask<Task>(entry, keys);
    task->npcID = RequiredText(entry["npc"]);
    task->track = OptionalFlag(entry["track"], true);
    task->cameraTrackTask = OptionalFlag(entry["camera"]);
    // A plain default that adds nothing but the Process component; readers that need a card
    // replace it afterwards.
    task->taskTemplate = [](SceneObject& root) { root.Add<Process>(); };
    return task;
}

// One template inside another: the outer adds the interaction to the object, and the interaction
// keeps the inner one, which makes the card.
Template HoldingCard(Template card) {
    return [card](SceneObject& root) { root.Add<QuestInteract_NPCModal>().modalTemplate = card; };
}

Sprite ReadIcon(const Json& entry) { return Sprite::Icon(OptionalText(entry["icon"], "school")); }

VideoClip ReadClip(const Json& name) {
    // The list is read when the first clip is asked for and kept from then on, so videos.json is
    // not opened again for each video task.
    static const std::vector<std::string> known = [] {
        std::vector<std::string> names;
        ReadCatalogue("videos.json", [&](const Json& file) {
            for (const Json& video : file["videos"].Items()) names.push_back(video["name"].AsText());
        });
        return names;
    }();
    if (std::ranges::count(known, name.AsText()) == 0)
        name.Fail(Format("videos.json has no video '{}'", name.AsText()));
    return {name.AsText()};
}

// The title falls back on the quest's own, so the quest's must be set before its steps are read.
// The introduction is required, while body and closing may be left out.
std::shared_ptr<QuestTask> ReadIntro(const Json& entry, const QuestData& quest) {
    const auto task =
        NewTask<QuestTask_QuestIntro>(entry, {"icon", "title", "introduction", "body", "closing"});
    task->questHeader = ReadIcon(entry);
    task->questTitle = OptionalText(entry["title"], quest.questTitle);
    task->questIntroduction = RequiredText(entry["introduction"]);
    task->questBody = OptionalText(entry["body"]);
    task->questConclusion = OptionalText(entry["closing"]);
    return task;
}

std::shared_ptr<QuestTask> ReadConclusion(const Json& entry) {
    const auto task = NewTask<QuestTask_QuestConclusion>(entry, {"icon", "text"});
    task->questHeader = ReadIcon(entry);
    task->questConclusion = RequiredText(entry["text"]);
    return task;
}

std::shared_ptr<QuestTask> ReadVideo(const Json& entry) {
    const auto task =
        NewNpcTask<QuestTask_NPCVideoInteraction, QuestInteract_NPCVideo>(entry, {"video", "title"});
    task->videoClip = ReadClip(entry["video"]);
    task->videoTitle = RequiredText(entry["title"]);
    return task;
}

// The words of this card live in its template and not in the task, unlike those of a call to
// action.
std::shared_ptr<QuestTask> ReadCard(const Json& entry, Faction faction) {
    const auto task =
        NewNpcTask<QuestTask_NPCInteractionModal, QuestInteract_NPCModal>(entry, {"icon", "title", "text"});
    // The task owns this template, so capturing its shared pointer would make the task keep itself
    // alive for ever. It is held by reference instead, and must therefore outlive any card made
    // from it. Title, icon and text are read here, not inside the function, so that faults surface
    // on loading.
    task->taskTemplate =
        HoldingCard([&task = *task, faction, title = RequiredText(entry["title"]), icon = ReadIcon(entry),
                     text = RequiredText(entry["text"])](SceneObject& root) {
            // The callback is what ends the task; the card itself knows nothing of how the quest
            // goes on.
            BuildNpcCard(root, faction).SetQuestTaskData(title, icon, text, "", "", {task, [&task] {
                                                                                         task.Complete();
                                                                                     }});
        });
    return task;
}

std::shared_ptr<QuestTask> ReadCallToAction(const Json& entry, Faction faction) {
    const auto task = NewNpcTask<QuestTask_QuestCallToAction, QuestInteract_NPCModal>(
        entry, {"icon", "title", "text", "link", "button", "opensNearby"});
    // This template fixes only the faculty. The icon, the words and the link are stored in the
    // task below.
    task->taskTemplate = HoldingCard([faction](SceneObject& root) { BuildNpcCard(root, faction); });
    task->headerImage = ReadIcon(entry);
    task->title = RequiredText(entry["title"]);
    task->description = RequiredText(entry["text"]);
    task->activateImmediatelyInRange = OptionalFlag(entry["opensNearby"]);
    // The link is optional, but with one the button's words are required.
    if (!entry.Has("link")) return task;

    task->callToActionURL = entry["link"].AsText();
    task->callToActionText = RequiredText(entry["button"]);
    // A path from the site's root such as "/passport" passes, and so does a full web address;
    // "passport" alone is a fault.
    if (!task->callToActionURL.starts_with('/') && !IsWebUrl(task->callToActionURL))
        entry["link"].Fail("must begin with /, http:// or https://");
    return task;
}

}  // namespace

// Needs a quest whose title and faculty are already filled in. The kinds are tried in turn, and an
// unknown one reaches the Fail at the end, which has to throw because no value is returned after
// it.
std::shared_ptr<QuestTask> QuestCatalogue::ReadTask(const Json& entry, const QuestData& quest) {
    const std::string kind = entry["kind"].AsText();
    if (kind == "intro") return ReadIntro(entry, quest);
    if (kind == "conclusion") return ReadConclusion(entry);
    if (kind == "video") return ReadVideo(entry);
    if (kind == "card") return ReadCard(entry, quest.factionAlignment);
    if (kind == "callToAction") return ReadCallToAction(entry, quest.factionAlignment);
    // A summons has no keys of its own, so the list is empty and just the shared ones are allowed.
    if (kind == "summon")
        return NewNpcTask<QuestTask_NPCTravelToPlayer, QuestInteract_QueueAndTravelToPlayer>(entry, {});
    if (kind == "lines") {
        const auto task = NewNpcTask<QuestTask_NPCInteraction, QuestInteract_NPCDialogue>(entry, {"lines"});
        task->dialogue.lines = RequiredLines(entry["lines"]);
        return task;
    }
    if (kind == "dialogue") {
        const auto task =
            NewNpcTask<QuestTask_NPCDialogue, QuestInteract_NPCDialogueObject>(entry, {"segments"});
        // The task keeps only a pointer; the dialogue belongs to the catalogue, which must outlive
        // the task.
        task->dialogue = &ReadDialogue(entry["segments"]);
        return task;
    }
    if (kind == "gift") {
        const auto task = NewTask<QuestTask_RewardModal>(entry, {"piece"});
        task->wardrobeItem = &RequiredPiece(entry["piece"]);
        return task;
    }
    if (kind == "questLine") {
        const auto task = NewTask<QuestTask_QuestLine>(entry, {"quests", "sticker"});
        // The quests named may stand further down or in another file, since their containers exist
        // before any task is read.
        for (const Json& id : RequiredItems(entry["quests"])) task->questsToComplete.push_back(&Named(id));
        task->addPassportSticker = OptionalFlag(entry["sticker"]);
        // The sticker's data is filled in either way, and the flag above says whether the sticker
        // is wanted.
        task->passportStickerData = {StickerType::FactionQuestComplete, quest.questTitle,
                                     quest.factionAlignment};
        return task;
    }
    entry["kind"].Fail(Format("there is no kind of task '{}'", kind));
}

// The dialogues are in a deque, so the reference returned stays good when later ones are added. A
// choice's "starts" is looked up through Named, which makes an unknown quest a fault at that id.
DialogueObject& QuestCatalogue::ReadDialogue(const Json& segments) {
    DialogueObject& dialogue = dialogues.emplace_back();
    dialogue.dialogueSegments = ReadSegments(segments, "starts", [&](const Json& id, DialogueChoice& choice) {
        choice.followOnQuest = &Named(id);
    });
    return dialogue;
}

}  // namespace qs
