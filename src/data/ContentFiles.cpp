/*
 * Checks the files around the content registry and appends what is wrong with them to the caller's
 * list of ContentFault. A sheet, pack file, template or skeleton that fails does not stop the ones
 * after it. The checks keep no state between them and depend on the assets root alone. Text keys
 * take two steps: ReadSheets gathers the languages and the keys each has a text for, then
 * CheckKeys holds the uses, such as those from LanguageTextKeys, against them. Outside the
 * templates and the tab-separated sheets, JSON comes through ContentLoader::ReadJsonFile, which is
 * handed the fault list, so callers just move on when it returns nothing.
 */
#include "data/ContentFiles.h"

#include "data/ContentLoader.h"
#include "platform/Assets.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonData.h"

#include <algorithm>

namespace lw {
namespace {

// The closing slash belongs to the constant: TemplateName cuts off exactly this many characters,
// and without it every name would begin with a slash.
constexpr const char* kTemplateFolder = "templates/";
constexpr const char* kLanguageAsset = "localization/LanguageAssets.json";

// "templates/shell/Popups.json" → "shell/Popups".
std::string TemplateName(const std::string& file) {
    // Cuts by length alone, 10 characters in front and 5 behind, without testing that they are the
    // folder and the extension. The path must therefore have the form Assets::List gives; a path
    // shorter than the folder prefix makes substr throw.
    std::string name = file.substr(std::string_view(kTemplateFolder).size());
    return name.substr(0, name.size() - std::string_view(".json").size());
}

// The LanguageText keys of one template file, read from its own JSON (an
// included template reports its keys under its own file).
void CollectKeys(const nlohmann::json& node, const std::string& file, const std::string& place,
                 std::vector<TextKeyUse>& out) {
    // The walk is recursive, and place carries the path so far with its closing dot: the third
    // component of the first child is reported as "children[0].components[2].key". A node that is
    // no object adds nothing, since its shape is for the template checker to judge.
    if (!node.is_object())
        return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i) {
            const nlohmann::json& c = (*comps)[i];
            auto type = c.find("type");
            auto key = c.find("key");
            // The order of the tests matters: get_ref throws when the value is no string, so
            // is_string must come before it. An empty key is passed over and never reaches
            // CheckKeys.
            if (type != c.end() && *type == "LanguageText" && key != c.end() && key->is_string() &&
                !key->get_ref<const std::string&>().empty())
                out.push_back({key->get<std::string>(), file, place + "components[" + std::to_string(i) + "].key"});
        }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (size_t i = 0; i < ch->size(); ++i)
            CollectKeys((*ch)[i], file, place + "children[" + std::to_string(i) + "].", out);
}

// Returns at least one cell, even for an empty line, so callers may use cells[0] untested. Empty
// cells between tabs are kept, which holds the columns in place: "a", tab, tab, "b" gives three
// cells with the middle one empty.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

// Strips carriage returns too, so sheets with Windows line ends read the same. The result is a
// view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Adds one sheet to what earlier sheets gave: languages are joined without repeats, in the order
// first met, and keys are merged per language. A sheet that is missing or has no usable header
// adds a fault and nothing else.
void ReadSheet(const std::string& file, LocalisationSheets& sheets, std::vector<ContentFault>& faults) {
    std::optional<std::string> text = Assets::LoadText(file);
    if (!text) {
        faults.push_back({file, "", "the localisation sheet is missing"});
        return;
    }
    std::vector<std::string> languages;
    // Held per sheet, so a key counts as repeated only within one file; the same key in two sheets
    // raises no fault.
    std::set<std::string> keysHere;
    size_t pos = 0;
    // The bound includes the size itself, so an empty file still gets one pass and is faulted for
    // its header. Text that ends in a newline gives one more, empty line, which is skipped below.
    // The loop ends because pos always moves past the line just read.
    for (size_t lineNo = 1; pos <= text->size(); ++lineNo) {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos)
            end = text->size();
        std::string_view line = Trim(std::string_view(*text).substr(pos, end - pos));
        pos = end + 1;
        std::string at = "line " + std::to_string(lineNo);
        if (lineNo == 1) {
            std::vector<std::string> header = SplitTabs(line);
            if (header.size() < 2) {
                faults.push_back({file, at, "the header names no language"});
                return;
            }
            // Column 0 of the header stands over the keys, so languages[c] belongs to cells[c + 1]
            // of each row. This list is the sheet's own; sheets.languages may hold more, or the
            // same ones in another order.
            languages.assign(header.begin() + 1, header.end());
            for (const std::string& l : languages)
                if (std::find(sheets.languages.begin(), sheets.languages.end(), l) == sheets.languages.end())
                    sheets.languages.push_back(l);
            continue;
        }
        // Blank lines are skipped but still counted, so the line number in a fault matches the one
        // an editor shows.
        if (line.empty())
            continue;
        std::vector<std::string> cells = SplitTabs(line);
        const std::string& key = cells[0];
        if (key.empty()) {
            faults.push_back({file, at, "a row without a key"});
            continue;
        }
        if (!keysHere.insert(key).second)
            faults.push_back({file, at, "key '" + key + "' is in this sheet twice; the first row counts"});
        // Trimming the line also drops trailing tabs, so a row may have fewer cells than the
        // header, and the size test must come before the access. With the header languages en and
        // de, a row of a key and one text has two cells: c = 0 finds the en text, c = 1 fails 2 <
        // 2 and faults de. Cells beyond the last language are ignored.
        for (size_t c = 0; c < languages.size(); ++c) {
            if (c + 1 < cells.size() && !Trim(cells[c + 1]).empty())
                sheets.keys[languages[c]].insert(key);
            else
                faults.push_back({file, at, "key '" + key + "' has no " + languages[c] + " text"});
        }
    }
}

// The values read here are dropped; the reads serve to raise faults. ReportUnknownMembers is given
// no list of names, so it must come after the reads that tell the reader which members exist. A
// new member of the pack format needs its own read here, or it will be reported as unknown.
void CheckPacks(const std::string& file, std::vector<ContentFault>& faults) {
    std::optional<Json> json = ContentLoader::ReadJsonFile(file, faults);
    if (!json)
        return;
    ContentReader r(*json, file, faults);
    if (!r.IsObject())
        return;
    float window = 0;
    r.Read("window", window, 0, kTimeMax);
    std::set<std::string> names;
    if (r.Require("packs"))
        if (const Json* packs = r.Array("packs"))
            for (size_t i = 0; i < packs->size(); ++i) {
                ContentReader p = r.Element((*packs)[i], "packs", i);
                if (!p.IsObject())
                    continue;
                std::string name, clip;
                bool loop = false;
                if (p.Require("name") && p.ReadText("name", name) && name.empty())
                    p.Fault("name", "a pack needs a name");
                // Empty names stay out of the set, so two nameless packs are not also reported as
                // duplicates of each other.
                if (!name.empty() && !names.insert(name).second)
                    p.Fault("name", "pack '" + name + "' is named twice; the first one counts");
                p.Read("loop", loop);
                // The files are looked for only once the clip name has been read, so a missing or
                // malformed name does not bring a second fault about a clip that does not exist.
                // Either extension is enough.
                if (p.Require("audioClip") && p.ReadName("audioClip", clip) &&
                    !(Assets::Exists("sounds/" + clip + ".wav") || Assets::Exists("sounds/" + clip + ".ogg")))
                    p.Fault("audioClip", "clip '" + clip + "' does not exist (sounds/" + clip + ".wav or .ogg)");
                p.ReportUnknownMembers();
            }
    r.ReportUnknownMembers();
}

} // namespace

void ContentFiles::CheckTemplates(std::vector<ContentFault>& faults) {
    for (const std::string& file : Assets::List("templates", ".json"))
        CheckTemplate(file, faults);
}

void ContentFiles::CheckTemplate(const std::string& file, std::vector<ContentFault>& faults) {
    // Since the fault has its own file field, the path is cut from the message: "templates/a.json:
    // bad field" becomes "bad field". When the message begins with another file, as it may for an
    // included template, that path stays, for it tells where the trouble is.
    if (std::optional<TemplateError> e = Templates::Check(TemplateName(file))) {
        // The checker's message begins with the file it names.
        std::string message = e->message;
        if (message.rfind(file, 0) == 0)
            message = message.substr(file.size());
        if (!message.empty() && message[0] == ':')
            message = message.substr(1);
        // A view into message, which must therefore stay alive and unchanged until the fault has
        // been built from it.
        std::string_view trimmed = Trim(message);
        faults.push_back({file, "", std::string(trimmed.empty() ? "cannot be read" : trimmed)});
    }
}

void ContentFiles::CheckAudio(std::vector<ContentFault>& faults) {
    for (const char* file : {"audio/Sounds.json", "audio/Music.json"})
        CheckPacks(file, faults);
}

void ContentFiles::CheckSettings(std::vector<ContentFault>& faults) {
    const std::string game = "settings/GameSettings.json";
    if (std::optional<Json> json = ContentLoader::ReadJsonFile(game, faults)) {
        ContentReader r(*json, game, faults);
        if (r.IsObject()) {
            bool flag = false;
            std::string text;
            std::vector<std::string> texts;
            // As with the packs, the values go into throwaway variables and only the faults
            // matter. Require is called for no member here, so a setting added to the game has to
            // be added to one of these lists to be known to the check.
            for (const char* name : {"openMap", "testService", "fullUpgradeTowerPoint"})
                r.Read(name, flag);
            for (const char* name : {"tokenFirstOpen", "tokenStageRaised", "linkStore", "applicationId", "linkPrivacy",
                                     "linkCommunity", "urlMarrowgate5", "urlEmberline", "urlQuorra2"})
                r.ReadText(name, text);
            r.ReadTexts("feedbackMails", texts);
            r.ReportUnknownMembers();
        }
    }
    const std::string account = "settings/AccountSettings.json";
    if (std::optional<Json> json = ContentLoader::ReadJsonFile(account, faults)) {
        ContentReader r(*json, account, faults);
        std::vector<std::string> admins;
        if (r.IsObject()) {
            r.ReadTexts("admins", admins);
            r.ReportUnknownMembers();
        }
    }
    // The template of the services file that an install fills in: JSON at least.
    const std::string services = "settings/Services.template.json";
    // Tested for first because this file may be absent without a fault. Its members are not looked
    // at, only that the top level is an object.
    if (Assets::Exists(services))
        if (std::optional<Json> json = ContentLoader::ReadJsonFile(services, faults); json && !json->is_object())
            faults.push_back({services, "", "must be a JSON object"});
}

void ContentFiles::CheckSkeletons(std::vector<ContentFault>& faults) {
    for (const std::string& file : Assets::List("skeletons", ".json")) {
        std::optional<Json> json = ContentLoader::ReadJsonFile(file, faults);
        if (!json)
            continue;
        std::string error;
        // A loader that fails without giving a reason leaves error empty, hence the fallback text,
        // so that no fault has an empty message.
        if (!SkeletonData::FromJson(nlohmann::json(*json), file, &error))
            faults.push_back({file, "", error.empty() ? "is no skeleton" : error});
    }
}

// Works in three stages: it reads the asset's own fields, then the sheets it names, then checks
// the default languages. The last must wait, because the set of languages is known only after
// every sheet has been read.
LocalisationSheets ContentFiles::ReadSheets(std::vector<ContentFault>& faults) {
    LocalisationSheets sheets;
    std::optional<Json> json = ContentLoader::ReadJsonFile(kLanguageAsset, faults);
    if (!json)
        return sheets;
    ContentReader r(*json, kLanguageAsset, faults);
    if (!r.IsObject())
        return sheets;
    std::string path, languageDefault;
    std::vector<std::string> files;
    r.ReadText("path", path);
    if (r.Require("textAssets") && r.ReadTexts("textAssets", files) && files.empty())
        r.Fault("textAssets", "names no sheet");
    if (r.Require("languageDefault"))
        r.ReadText("languageDefault", languageDefault);
    // Pairs of field path and language. The path is taken now, while the element's reader exists,
    // because the check comes after the loop.
    std::vector<std::pair<std::string, std::string>> regions;
    if (const Json* list = r.Array("regionDefaults"))
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "regionDefaults", i);
            std::string region, language;
            if (!e.IsObject())
                continue;
            e.ReadText("region", region);
            if (e.Require("language") && e.ReadText("language", language))
                regions.emplace_back(e.FieldPath("language"), language);
            e.ReportUnknownMembers();
        }
    r.ReportUnknownMembers();
    for (size_t i = 0; i < files.size(); ++i) {
        std::string sheetName = files[i];
        // Sheet names are paths relative to the assets root. The test for two dots is a plain
        // search, so it also refuses a name such as "a..b.tsv". A refused name is faulted and the
        // remaining sheets are still read.
        if (sheetName.empty() || sheetName.front() == '/' || sheetName.find("..") != std::string::npos) {
            r.Fault("textAssets[" + std::to_string(i) + "]", "'" + sheetName + "' is no file of the assets");
            continue;
        }
        ReadSheet(sheetName, sheets, faults);
    }
    auto known = [&](const std::string& l) {
        return std::find(sheets.languages.begin(), sheets.languages.end(), l) != sheets.languages.end();
    };
    if (!languageDefault.empty() && !known(languageDefault))
        r.Fault("languageDefault", "language '" + languageDefault + "' is in no sheet");
    for (const auto& [place, language] : regions)
        if (!known(language))
            faults.push_back({kLanguageAsset, place, "language '" + language + "' is in no sheet"});
    // Set even when single sheets were missing or faulty: it says that the asset itself was read.
    // Keys that stood only in a faulty sheet may then be reported missing by CheckKeys as well.
    sheets.read = true;
    return sheets;
}

// Has no fault list, so a template that does not load is passed over in silence; CheckTemplates
// goes through the same files and is the one to report it. A key named in several places appears
// once for each place.
std::vector<TextKeyUse> ContentFiles::LanguageTextKeys() {
    std::vector<TextKeyUse> out;
    for (const std::string& file : Assets::List("templates", ".json"))
        if (std::optional<nlohmann::json> json = Assets::LoadJson(file))
            CollectKeys(*json, file, "", out);
    return out;
}

const std::vector<std::string_view>& ContentFiles::CodeTextKeys() {
    // Built on the first call and shared by later ones. The views point at string literals, which
    // live as long as the program; a view of a temporary string would dangle. The order is not
    // strictly alphabetical ("free" stands before "forever"), so a binary search could miss keys.
    static const std::vector<std::string_view> keys = {
        "arena_rank_decrease",
        "arena_rank_increase",
        "arena_rank_noChange",
        "arena_rule_1",
        "arena_rule_2",
        "arena_rule_3",
        "arena_rule_4",
        "arena_rule_5",
        "arena_rule_6",
        "badges",
        "cancel",
        "comingSoon",
        "crystal",
        "day",
        "describe_gift_badges",
        "describe_gift_battlePassPoint",
        "describe_gift_crystal",
        "describe_gift_gem",
        "describe_gift_item",
        "describe_gift_vipPoint",
        "describe_hell_level",
        "describe_nightmare_level",
        "describe_quest_3starStage",
        "describe_quest_countEarnGem",
        "describe_quest_countOwnHero",
        "describe_quest_countOwnPet",
        "describe_quest_countUseItem",
        "describe_quest_countWinStage",
        "dragon_talk_endMap1",
        "dragon_talk_waitAtMap10",
        "endIn",
        "equipment_level",
        "free",
        "forever",
        "gem",
        "hell",
        "hero_basic_skill_describe",
        "hero_basic_skill_name",
        "hero_basic_skill_sort_describe",
        "item",
        "languageName",
        "loading",
        "max",
        "nightmare",
        "normal",
        "notice",
        "notice_NotEnoughEquipmentEnchane",
        "notice_arenaDisconnected",
        "notice_backupFail",
        "notice_backupSuccess",
        "notice_banned",
        "notice_canNotConnectToServer",
        "notice_claimRewardTopTournament",
        "notice_confirmBackup",
        "notice_confirmRecover",
        "notice_confirmWatchAds",
        "notice_equipment_rankMax",
        "notice_lockLevelStage",
        "notice_maintenanceSystem",
        "notice_moveHeroToLoadIceBeast",
        "notice_noInternet",
        "notice_noRoomArena",
        "notice_noVideo",
        "notice_notEnoughCrystal",
        "notice_notEnoughGem",
        "notice_recoverFail",
        "notice_requireCompleteStage",
        "notice_requireStarForWorld",
        "notice_rewardArena",
        "notice_rewardVip",
        "notice_rewardClaimed",
        "notice_signIn",
        "notice_summaryArena",
        "notice_tournament_ended",
        "notice_tournament_goingOn",
        "notice_tournament_startIn",
        "notice_unlockAtLevel",
        "notice_unlockAtStage",
        "notice_unlockFreeAtDay",
        "notice_unlockRemoveAdsForever",
        "notice_updateGame",
        "notice_uploadResultFail",
        "own",
        "premiumPassPoint",
        "premium_reward_describe_1",
        "premium_reward_describe_2",
        "premium_reward_describe_3",
        "premium_reward_describe_4",
        "profile",
        "profile_backupId",
        "profile_backupVersion",
        "rank_name_1",
        "rank_name_10",
        "rank_name_2",
        "rank_name_3",
        "rank_name_4",
        "rank_name_5",
        "rank_name_6",
        "rank_name_7",
        "rank_name_8",
        "rank_name_9",
        "reset",
        "room",
        "rules_normal_star",
        "stage",
        "stage_mission_1",
        "stage_mission_2",
        "stage_mission_3",
        "talk_move_hero",
        "vipPoint",
        "vip_benefit_NoBenefit",
        "vip_benefit_goldAddition",
        "vip_benefit_healthyTournamentAddition",
        "vip_benefit_rebornHeroImediate",
        "vip_includePrevios",
        "watch_video",
    };
    return keys;
}

void ContentFiles::CheckKeys(const LocalisationSheets& sheets, const std::vector<TextKeyUse>& uses,
                             std::vector<ContentFault>& faults) {
    if (!sheets.read)
        return;
    // Pairs the key and its place, joined by newlines, with the language. The same use listed
    // twice gives one fault per language, while a key missing from de and used in two templates
    // gives two, one for each place to mend.
    std::set<std::pair<std::string, std::string>> reported;
    for (const TextKeyUse& use : uses)
        for (const std::string& language : sheets.languages) {
            // A language named in a header but without a single text has no entry in the map. It
            // must count as lacking every key, so only a found entry that holds the key skips the
            // fault.
            auto it = sheets.keys.find(language);
            if (it != sheets.keys.end() && it->second.count(use.key))
                continue;
            // One fault per key and place: a family key built for every stage is named once per stage.
            if (reported.insert({use.key + "\n" + use.file + "\n" + use.field, language}).second)
                faults.push_back({use.file, use.field,
                                  "text '" + use.key + "' is missing from the " + language + " localisation sheets"});
        }
}

} // namespace lw
