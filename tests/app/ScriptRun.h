#pragma once
// Whole battles run by the lanewarden binary from the scripts kept in
// tools/scripts, read back from the event log it prints.
#include "app/GoldenLog.h"
#include "platform/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lw::test {

inline const std::string kScripts = std::string(Assets::BuiltInRoot()) + "/../tools/scripts/";

// The store command with which stage 1 of normal mode plays as a plain
// stage, without the first battle's lesson (for the runs that test something
// else on its map).
inline const std::string kWithoutFirstMapLesson = "set-int TutorialMap1 1";
// The same for stage 2 of normal mode and its turret lesson.
inline const std::string kWithoutMap2Lesson = "set-int TutorialMap2 1";
// The same for stage 3 of normal mode and its archer's lesson (the bear
// still falls and FariosArcher still joins).
inline const std::string kWithoutMap3Lesson = "set-int TutorialMap3 1";
// The same for stage 7 of normal mode and its dragon's scene.
inline const std::string kWithoutMap7Lesson = "set-int TutorialMap7 1";

// The exit code of a finished child from its wait status: a child killed by
// a signal gets 128 + the signal, as a shell reports it, so that a crash never
// reads as success.
inline int ExitCode(int waitStatus) {
    if (waitStatus == -1)
        return -1;
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// What one run of the binary printed on stdout, as it printed it, and its
// exit code (-1 when it did not run). Its stderr is kept in `errPath`.
struct ScriptOutput {
    std::string out;
    int status = -1;
    std::string errPath;
};

// Runs `lanewarden --headless <args> --events --script <script>` on a fresh
// data dir of its own (`<dirName>-<pid>-<script>` under $LANEWARDEN_TEST_TMP,
// emptied first), after the `store` command lines in `store` have been run on
// that dir. `env` goes before every command as the words of env(1) (for
// example "-u NAME NAME=value"). A store command that fails is a test failure
// and no battle is run.
inline ScriptOutput RunScriptOutput(const std::string& dirName, const std::string& args, const std::string& script,
                                    const std::vector<std::string>& store = {}, const std::string& env = {}) {
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    std::string dir = std::string(tmp ? tmp : "/tmp") + "/" + dirName + "-" + std::to_string(::getpid()) + "-" + script;
    ScriptOutput run;
    run.errPath = dir + ".stderr";
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    const std::string bin = (env.empty() ? "" : "env " + env + " ") + LANEWARDEN_BIN;
    for (const std::string& s : store) {
        std::string set = bin + " --data-dir " + dir + " store " + s + " >/dev/null 2>&1";
        if (std::system(set.c_str()) != 0) {
            ADD_FAILURE() << "store " << s;
            return run;
        }
    }
    std::string cmd = bin + " --headless " + args + " --events --script " + kScripts + script + " --data-dir " + dir +
                      " 2>" + run.errPath;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        run.out.append(buf, n);
    run.status = ExitCode(pclose(p));
    return run;
}

// The events of a RunScriptOutput run, in order; `status` gets the exit code.
inline std::vector<nlohmann::json> RunScript(const std::string& dirName, const std::string& args,
                                             const std::string& script, int* status,
                                             const std::vector<std::string>& store = {}) {
    ScriptOutput run = RunScriptOutput(dirName, args, script, store);
    std::vector<nlohmann::json> events;
    if (run.status < 0)
        return events;
    *status = run.status;
    for (const std::string& line : Lines(run.out)) {
        nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_object())
            events.push_back(std::move(e));
    }
    return events;
}

inline std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& events, const char* type) {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

// The steps a lesson `script` logged ("tutorial_step"), in order.
inline std::vector<int> TutorialSteps(const std::vector<nlohmann::json>& events, const char* script) {
    std::vector<int> steps;
    for (const auto& e : OfType(events, "tutorial_step"))
        if (e.value("script", "") == script)
            steps.push_back(e["step"].get<int>());
    return steps;
}

// The frame of the first "tutorial_step" `step` of `script`, -1 when none.
inline int TutorialStepFrame(const std::vector<nlohmann::json>& events, const char* script, int step) {
    for (const auto& e : OfType(events, "tutorial_step"))
        if (e.value("script", "") == script && e["step"] == step)
            return e["frame"].get<int>();
    return -1;
}

// The faults of a run's log against the enemy count rule, none when it holds:
// kind by kind, every "enemy_spawned" is matched by one "enemy_killed",
// "enemy_exit" or "enemy_replaced"; and for every way of replacing (its
// `by`), the successors the "enemy_replaced" entries name are the enemies
// spawned with that `by`, kind by kind. Only a won run's log must hold it
// (a lost one ends with enemies on the field).
inline std::vector<std::string> EnemyCountFaults(const std::vector<nlohmann::json>& events) {
    std::map<std::string, int> onField;                         // by kind
    std::map<std::pair<std::string, std::string>, int> spawned; // by (by, kind)
    std::map<std::pair<std::string, std::string>, int> named;   // by (by, kind)
    auto text = [](const nlohmann::json& e, const char* key) {
        const auto it = e.find(key);
        return it != e.end() && it->is_string() ? it->get<std::string>() : std::string("(none)");
    };
    for (const nlohmann::json& e : events) {
        const std::string type = text(e, "type");
        const std::string kind = text(e, "enemy");
        if (type == "enemy_spawned") {
            ++onField[kind];
            ++spawned[{text(e, "by"), kind}];
        } else if (type == "enemy_killed" || type == "enemy_exit") {
            --onField[kind];
        } else if (type == "enemy_replaced") {
            --onField[kind];
            const auto successors = e.find("successors");
            if (successors != e.end() && successors->is_array())
                for (const nlohmann::json& s : *successors)
                    ++named[{text(e, "by"), s.is_string() ? s.get<std::string>() : "(none)"}];
        }
    }
    std::vector<std::string> faults;
    for (const auto& [kind, n] : onField)
        if (n != 0)
            faults.push_back(kind + ": " + std::to_string(n) + (n > 0 ? " never left" : " left without coming"));
    // Every kind released or named by a way of replacing, both sides compared.
    std::map<std::pair<std::string, std::string>, int> compared = named;
    for (const auto& came : spawned)
        for (const auto& name : named)
            if (name.first.first == came.first.first)
                compared.try_emplace(came.first, 0);
    for (const auto& [key, n] : compared) {
        const auto it = spawned.find(key);
        const int came = it == spawned.end() ? 0 : it->second;
        if (came != n)
            faults.push_back(key.first + " named " + std::to_string(n) + " " + key.second + " but released " +
                             std::to_string(came));
    }
    return faults;
}

inline void ExpectEnemyCountHolds(const std::vector<nlohmann::json>& events) {
    for (const std::string& fault : EnemyCountFaults(events))
        ADD_FAILURE() << "enemy count: " << fault;
}

// A stage-1 run of one kind alone: won to the last wave, at least two towers
// built and some upgraded, every build and upgrade of `kind`, enemies killed,
// the enemy count rule held.
inline void ExpectWonByOneKind(const std::vector<nlohmann::json>& events, const char* kind) {
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    EXPECT_GE(OfType(events, "tower_built").size(), 2u);
    EXPECT_FALSE(OfType(events, "tower_upgraded").empty());
    for (const char* type : {"tower_built", "tower_upgraded"})
        for (const auto& e : OfType(events, type))
            EXPECT_EQ(e["kind"], kind) << type;
    EXPECT_FALSE(OfType(events, "enemy_killed").empty());
    ExpectEnemyCountHolds(events);
}

// The run ended once, won, with lives left, at its last wave, and the enemy
// count rule held.
inline void ExpectWonToTheLastWave(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]["victory"].get<bool>());
    EXPECT_GT(ends[0]["lives"].get<int>(), 0);
    EXPECT_EQ(ends[0]["wave"], ends[0]["maxWave"]);
    ExpectEnemyCountHolds(events);
}

// The run with no towers ended once, lost with no lives left, and nothing
// was built.
inline void ExpectLostWithoutTowers(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> ends = OfType(events, "battle_end");
    ASSERT_EQ(ends.size(), 1u) << "the battle with no towers did not end";
    EXPECT_FALSE(ends[0]["victory"].get<bool>());
    EXPECT_EQ(ends[0]["lives"], 0);
    EXPECT_TRUE(OfType(events, "tower_built").empty());
}

// Towers were built and upgraded, all of `kind`.
inline void ExpectOnlyTowersOf(const std::vector<nlohmann::json>& events, const char* kind) {
    for (const char* type : {"tower_built", "tower_upgraded"}) {
        SCOPED_TRACE(type);
        std::vector<nlohmann::json> entries = OfType(events, type);
        ASSERT_FALSE(entries.empty());
        for (const auto& e : entries)
            EXPECT_EQ(e["kind"], kind);
    }
}

} // namespace lw::test
