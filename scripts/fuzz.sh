#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer with the address and undefined-behaviour sanitizers) and runs
# every harness in fuzz/ for SECONDS each (default 60), several at once, then prints per harness the
# executions and the findings (crashes, leaks, timeouts, out-of-memory) with their reproducer files and the
# top of each stack. A developer's command; the continuous integration does not run it.
#
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
#
# Settings (environment): FUZZ_JOBS (harnesses at once, default nproc), BUILD_JOBS (compile jobs, default
# 4), FUZZ_MAX_LEN (largest input in bytes, default 65536), FUZZ_TIMEOUT (seconds one input may take,
# default 10), FUZZ_RSS_MB (memory limit of one harness, default 2048).
#
# Seeds: the shipped assets, the hand-made inputs in fuzz/seeds/<harness>/, the save and settings a headless
# game writes on a new data folder (fuzz/seeds/game-session.txt), and that save and the other stored records
# with the dictionary's boundary values put in. Dictionaries: fuzz/dict/common.dict,
# fuzz/dict/<harness>.dict and the member names found in the harness's seeds. The corpus grows in
# build/fuzz/corpus/<harness>/ from run to run; the findings of a run go to build/fuzz/findings/<harness>/.
# Reproduce one with: build/fuzz/fuzz/fuzz_<harness> <file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "usage: $0 [SECONDS] [HARNESS...]" >&2; exit 2; }
shift $(($# > 0 ? 1 : 0))
jobs=${FUZZ_JOBS:-$(nproc)}
max_len=${FUZZ_MAX_LEN:-65536}
timeout=${FUZZ_TIMEOUT:-10}
rss_mb=${FUZZ_RSS_MB:-2048}

root=build/fuzz
bin=$root/fuzz
corpus=$root/corpus
findings=$root/findings
dicts=$root/dict
logs=$root/logs

echo "Building the fuzz preset..."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${BUILD_JOBS:-4}" >/dev/null

if [[ $# -gt 0 ]]; then
    harnesses=("$@")
else
    harnesses=()
    for f in fuzz/*.cpp; do harnesses+=("$(basename "$f" .cpp)"); done
fi
for h in "${harnesses[@]}"; do
    [[ -x $bin/fuzz_$h ]] || { echo "no harness fuzz_$h (see fuzz/*.cpp)" >&2; exit 2; }
done

# Harnesses write their scratch files (and fsync them) many times a second: keep that in memory.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# ---- Seeds -----------------------------------------------------------------------------------------------
echo "Writing the seeds (a headless game session for the save)..."
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
"$root/ornath-blocks" --headless --seed 7 --data-dir "$session/game" --endless \
    --script fuzz/seeds/game-session.txt >"$session/game.log" 2>&1 ||
    { echo "the headless game session failed:" >&2; cat "$session/game.log" >&2; exit 1; }
"$root/ornath-blocks" --headless --seed 7 --data-dir "$session/game" --level 1 --frames 300 \
    >>"$session/game.log" 2>&1 || { echo "the headless level session failed:" >&2; cat "$session/game.log" >&2; exit 1; }

seed_files() {  # the seed files of one harness
    local a=assets
    case $1 in
        save_record) echo "$session/game/save.Ornath" tests/fixtures/fuzz/kill-trials/save.Ornath ;;
        settings_store) echo "$session/game/settings.json" ;;
        level_file) ls $a/Data/FilterLevels/*.json tests/fixtures/levels/*/*.json ;;
        tutorial) echo $a/config/TutorialSystem.json ;;
        spawn_rules) echo $a/config/SpawnRules.json ;;
        goal_probability) echo $a/config/GoalProbability.json ;;
        puzzle_library) echo $a/config/PuzzleLibrary_*.json ;;
        reward_config) echo $a/config/RewardConfigSO.json ;;
        daily_gift) echo $a/config/DailyGiftConfigSO.json ;;
        sound_table) echo $a/config/SoundTable.json ;;
        clip_list) echo $a/Audio/Clips.json ;;
        fonts) echo $a/config/Fonts.json ;;
        sdk_settings) echo $a/config/sdk.json ;;
        random_reward) echo $a/config/RandomReward/*.json ;;
        input_actions) echo $a/config/GameInput.json ;;
        attribution_events) echo $a/config/attribution_events.txt ;;
        language_sheet) echo $a/DataAssets/LanguageConfig.json ;;
        json) find $a -name '*.json' | sort ;;
        pointer_script) echo tests/fixtures/fuzz/kill-trials/play.txt fuzz/seeds/game-session.txt ;;
    esac
    if [[ -d fuzz/seeds/$1 ]]; then find "fuzz/seeds/$1" -type f | sort; fi
}

# The dictionary's boundary values put into real records, so a run starts from them: numbers at the 32-bit
# limit, far dates and deep nesting (20000 levels, within the input size) in the session's save, and the
# same in the other stored records.
deep_open=$(printf '[%.0s' $(seq 20000))
deep_close=${deep_open//[/]}
boundary_seeds() {  # boundary_seeds HARNESS FOLDER
    local save=$session/game/save.Ornath n=0
    case $1 in
        save_record)
            for key in Score HighestScore LastPassedLevelId LastPlayLevelId SpawnCount; do
                sed -E "s/\"$key\":-?[0-9]+/\"$key\":2147483647/" "$save" >"$2/boundary-$key.json"
            done
            for key in CoinCount RefreshCount RotateCount Credits; do
                sed -E "s/\"$key\":\\{\"value\":-?[0-9]+\\}/\"$key\":{\"value\":2147483647}/" "$save" >"$2/boundary-$key.json"
            done
            for key in LastGetDailyGiftTime LastFreeDrawTime LastGotDailyFreeCoinsTime; do
                for date in "1700-1-1" "9999-12-31 23:59:59"; do
                    n=$((n + 1))
                    sed -E "s/\"$key\":\"[^\"]*\"/\"$key\":\"$date\"/" "$save" >"$2/boundary-$key-$n.json"
                done
            done
            sed -E "s/\"RandomTypes\":\\[[^]]*\\]/\"RandomTypes\":[$deep_open$deep_close]/" "$save" >"$2/boundary-deep.json"
            ;;
        player_record)
            sed -E 's/"loginDay":[0-9]+/"loginDay":2147483647/' fuzz/seeds/player_record/record.json >"$2/boundary-loginDay.json"
            ;;
        settings_store | remote_config) printf '{"a":%s%s}' "$deep_open" "$deep_close" >"$2/boundary-deep.json" ;;
        level_file)
            printf '{"Id":1,"Width":9,"RandomTypes":[%s%s]}' "$deep_open" "$deep_close" >"$2/boundary-deep.json"
            ;;
    esac
}

for h in "${harnesses[@]}"; do
    mkdir -p "$corpus/$h" "$dicts"
    boundary_seeds "$h" "$corpus/$h"
    rm -rf "${findings:?}/$h"
    mkdir -p "$findings/$h"
    for f in $(seed_files "$h"); do
        if [[ -f $f ]]; then cp "$f" "$corpus/$h/seed-$(basename "$f")"; fi
    done
    # The reward pacing's harness reads a selector byte first: 0 is the take table.
    if [[ $h == reward_points ]]; then
        { printf '\0'; cat assets/config/xxxx.json; } >"$corpus/$h/seed-take-table.bin"
    fi
    {
        cat fuzz/dict/common.dict
        if [[ -f fuzz/dict/$h.dict ]]; then cat "fuzz/dict/$h.dict"; fi
        for f in $(seed_files "$h"); do
            if [[ -f $f ]]; then grep -aoE '"[A-Za-z_][A-Za-z0-9_]{1,40}"' "$f" || true; fi
        done | sort -u | sed 's/"\(.*\)"/"\\"\1\\""/'
    } >"$dicts/$h.dict"
done

# ---- Runs ------------------------------------------------------------------------------------------------
mkdir -p "$logs"
echo "Fuzzing ${#harnesses[@]} harnesses for ${seconds} s each, ${jobs} at a time..."
run() {
    local h=$1
    # One worker that restarts after a finding, so one fault does not end the harness's time.
    "$bin/fuzz_$h" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_mb" -max_len="$max_len" \
        -dict="$dicts/$h.dict" -artifact_prefix="$findings/$h/" -print_final_stats=1 \
        "$corpus/$h" >"$logs/$h.log" 2>&1 || true
}
running=0
for h in "${harnesses[@]}"; do
    run "$h" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

# ---- Report ----------------------------------------------------------------------------------------------
stack_top() {  # the fault's summary, its first frame, and its first frame in the game's own code
    local h=$1 file=$2 out what frames first own
    out=$(timeout 120 "$bin/fuzz_$h" -timeout="$timeout" -rss_limit_mb="$rss_mb" "$file" 2>&1 || true)
    what=$(grep -m1 -E '^SUMMARY: |ERROR: libFuzzer: |FUZZ FINDING: |runtime error: ' <<<"$out" |
        sed -E 's/^SUMMARY: //; s/^==[0-9]+== ?//; s/ \([^ ()]*\+0x[0-9a-f]+\)//; s/ \(BuildId: [0-9a-f]+\)//; s|[^ ]*/||g' |
        cut -c1-160 || true)
    # "function (file:line)" per frame, templates' arguments left out, the fault handlers skipped.
    frames=$(awk '/^ +#[0-9]+ 0x[0-9a-f]+ in / {
            fn = $0; sub(/^ +#[0-9]+ 0x[0-9a-f]+ in /, "", fn); where = $NF
            while (gsub(/<[^<>]*>/, "", fn)) {}
            sub(/\(.*$/, "", fn); sub(/ \/.*$/, "", fn); gsub(/json_abi_v[0-9_]+::/, "", fn); n = split(where, part, "/")
            if (fn ~ /^(__sanitizer|__asan|__ubsan|__interceptor|fuzzer::|operator new|malloc|calloc|realloc|abort|raise|__GI_|__pthread|pthread_kill|gsignal|ornath::fuzz::Fail)/) next
            print fn " (" part[n] ")"
            if (fn ~ /^LLVMFuzzerTestOneInput/) exit }' <<<"$out")
    first=$(grep -vE '\((new_allocator|allocator|alloc_traits)\.h' <<<"$frames" | head -1 | cut -c1-140 || true)
    # The first frame in a source file of the game (or the harness), else in one of its headers.
    own=$(grep -m1 -E '\.cpp:[0-9]+' <<<"$frames" || true)
    if [[ -z $own ]]; then
        own=$(grep -E '\.h:[0-9]+' <<<"$frames" |
            grep -m1 -vE '\((stl_|new_allocator|alloc|allocator|chrono|basic_string|char_traits|move|unique_ptr|shared_ptr|std_function|invoke|hashtable|ptr_traits|atomic|pthread)' || true)
    fi
    own=$(cut -c1-140 <<<"$own")
    # Where the stack ran out is chance; the recursion shows in the frames.
    what=${what/stack-overflow in*/stack-overflow}
    [[ $own == "$first" ]] && own=
    echo "${what:-no fault on a re-run}${first:+ | at $first}${own:+ | from $own}"
}

total=0
printf '\n%-20s %12s  %s\n' harness executions findings
for h in "${harnesses[@]}"; do
    execs=$(grep -aoE '^#[0-9]+' "$logs/$h.log" | tail -1 | tr -d '#')
    files=()
    while IFS= read -r f; do files+=("$f"); done < <(find "$findings/$h" -type f \
        \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
    counts=""
    for kind in crash leak timeout oom; do
        n=0
        for f in "${files[@]}"; do if [[ $(basename "$f") == $kind-* ]]; then n=$((n + 1)); fi; done
        if ((n > 0)); then counts+="$kind $n, "; fi
    done
    counts=${counts%, }
    printf '%-20s %12s  %s\n' "$h" "${execs:-?}" "${counts:-none}"
    total=$((total + ${#files[@]}))
    # One line per distinct fault, with one reproducer for it.
    declare -A seen=()
    for f in "${files[@]}"; do
        top=$(stack_top "$h" "$f")
        if [[ -n ${seen[$top]:-} ]]; then continue; fi
        seen[$top]=1
        printf '    %s\n      %s (%s bytes)\n' "$top" "$f" "$(stat -c %s "$f")"
    done
    unset seen
done
echo
echo "Findings: $total (logs in $logs, corpora in $corpus)"
