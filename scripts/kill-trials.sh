#!/usr/bin/env bash
# Kill trials: starts the game on a copy of a data folder holding a saved endless game and a saved level
# (tests/fixtures/fuzz/kill-trials), lets a pointer script play it (daily gift, free spin, the store's free
# coins and a coin pack, a level won with its random reward and its level reward, then pieces in the endless
# game), kills it with SIGKILL at a random moment and checks the save it left:
#   - it is still readable by the game (a restart, then tools/save_checker through the game's SaveManager);
#   - nothing kept is lost: coins, boosters, credits, best score and levels passed are never below the save
#     read just before the kill (the script spends nothing), and the saved games are still there;
#   - no grant is lost: every grant whose claim is on record (the gift's day, the used free spin, the free
#     coins' date, the billing's record of the purchase, the rewarded advertisement's reward, the level
#     reward's tap) has its coins in the save.
# Half of the kills fall inside a grant's window (from its claim to the end of its animation).
#
#   scripts/kill-trials.sh [N]        N trials (default 50)
#
# Settings (environment): KILL_TRIALS_BUILD=release|debug (default release), KILL_TRIALS_JOBS (trials at
# once, default nproc; each plays in real time), BUILD_JOBS (compile jobs, default 4).
# Each trial's folder is kept in build/kill-trials/trial-<n> when it failed.
set -euo pipefail
cd "$(dirname "$0")/.."

trials=${1:-50}
build=${KILL_TRIALS_BUILD:-release}
jobs=${KILL_TRIALS_JOBS:-$(nproc)}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fixture=tests/fixtures/fuzz/kill-trials
script=$fixture/play.txt
out=build/kill-trials
game=build/$build/ornath-blocks
checker=build/$build/tools/save_checker

case $build in release | debug) ;; *) echo "KILL_TRIALS_BUILD must be release or debug" >&2; exit 2 ;; esac
[[ $trials =~ ^[0-9]+$ && $trials -gt 0 ]] || { echo "usage: $0 [number of trials]" >&2; exit 2; }

echo "Building the $build game and the save checker..."
cmake --preset "$build" >/dev/null
cmake --build --preset "$build" -j"${BUILD_JOBS:-4}" --target ornath-blocks save_checker >/dev/null

rm -rf "$out"
mkdir -p "$out"

# The grants in play order: name, window start and end in game time (see the pointer script), and how a
# claim shows on record. The level reward's tap leaves nothing on record before its coins, so its claim is
# taken from the kill's time (with half a second's margin after the tap).
grants=(daily_gift wheel free_coins purchase random_reward level_reward)
window_start=(7.0 11.0 19.5 22.0 57.0 61.0)
window_end=(9.5 18.0 21.0 27.0 61.0 65.0)
level_reward_tap=61.5
script_end=$(awk '!/^#/ && NF { t = $1 } END { print t + 1 }' "$script")

field() {  # field JSON KEY: a number, a boolean or a text of the checker's one-line JSON
    sed -n "s/.*\"$2\":\(\"[^\"]*\"\|[^,}]*\).*/\1/p" <<<"$1" | tr -d '"'
}

claimed() {  # claimed GRANT FOLDER AFTER_JSON KILL_TIME
    case $1 in
        daily_gift) [[ $(field "$3" gift_days) -ge 1 ]] ;;
        wheel) [[ -n $(field "$3" free_draw_time) ]] ;;
        free_coins) [[ -n $(field "$3" free_coins_time) ]] ;;
        purchase) grep -q '"revenue":0.99' "$2/attribution.log" 2>/dev/null ;;
        random_reward) grep -q '"RewardReceived".*RandomRewardPopupUI' "$2/analytics2.log" 2>/dev/null ;;
        level_reward) [[ $(field "$3" passed) -ge 1 ]] && awk -v t="$4" -v at="$level_reward_tap" 'BEGIN { exit !(t >= at) }' ;;
    esac
}

# A reference run, not killed and as fast as it goes: the coins once each grant is paid, in order.
echo "Reference run..."
ref=$out/reference
mkdir -p "$ref"
cp "$fixture/save.Ornath" "$ref/"
"$game" --headless --seed 7 --data-dir "$ref" --script "$script" >/dev/null 2>&1 &
ref_pid=$!
coins=()
last=
while kill -0 "$ref_pid" 2>/dev/null; do
    c=$(grep -o '"CoinCount":{"value":[0-9-]*}' "$ref/save.Ornath" 2>/dev/null | grep -o '[0-9-]*' || true)
    if [[ -n $c && $c != "$last" ]]; then coins+=("$c"); last=$c; fi
    sleep 0.01
done
wait "$ref_pid" || true
final=$("$checker" "$ref") || { echo "the reference run left an unreadable save: $final" >&2; exit 1; }
if [[ $(field "$final" coins) != "${coins[-1]}" ]]; then coins+=("$(field "$final" coins)"); fi
if [[ ${#coins[@]} -ne $((${#grants[@]} + 1)) ]]; then
    echo "warning: the reference run paid coins ${coins[*]}, not once per grant; lost grants are not judged" >&2
    coins=()
else
    echo "Coins after each grant: ${coins[*]}"
fi

# One trial; prints one result line: n kill_time window lost_save unreadable lost_grants detail
trial() {
    local n=$1 dir=$out/trial-$1 target window=-
    mkdir -p "$dir/data" "$dir/before"
    cp "$fixture/save.Ornath" "$dir/data/"
    # Odd trials: anywhere in the session; even ones: inside a grant's window.
    if ((n % 2 == 0)); then
        local g=$((RANDOM % ${#grants[@]}))
        target=$(awk -v a="${window_start[$g]}" -v b="${window_end[$g]}" -v r=$RANDOM 'BEGIN { printf "%.2f", a + (b - a) * r / 32768 }')
    else
        target=$(awk -v e="$script_end" -v r=$RANDOM 'BEGIN { printf "%.2f", 0.2 + (e - 0.2) * r / 32768 }')
    fi
    # Windowed (on the dummy video driver) the game runs at real speed, so game time is time since its start.
    "$game" --seed 7 --data-dir "$dir/data" --script "$script" >/dev/null 2>"$dir/stderr" &
    local pid=$! start
    for _ in $(seq 1000); do grep -q "Started" "$dir/stderr" 2>/dev/null && break; sleep 0.01; done
    start=$(date +%s.%N)
    sleep "$target"
    cp "$dir/data/save.Ornath" "$dir/before/" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
    local killed
    killed=$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n - s }')
    wait "$pid" 2>/dev/null || true
    for i in "${!grants[@]}"; do
        if awk -v t="$killed" -v a="${window_start[$i]}" -v b="${window_end[$i]}" 'BEGIN { exit !(t >= a && t < b) }'; then
            window=${grants[$i]}
        fi
    done

    # The next start, as the player would make it, then the save as the game reads it.
    "$game" --headless --seed 7 --data-dir "$dir/data" --frames 180 >/dev/null 2>"$dir/restart.stderr" || true
    local after before unreadable=0 lost=0 lostGrants=- detail=
    if ! after=$("$checker" "$dir/data" 2>&1); then
        unreadable=1
        detail="unreadable: $after"
    elif [[ -f $dir/before/save.Ornath ]] && before=$("$checker" "$dir/before" 2>&1); then
        for key in coins refresh rotate credits best passed; do
            if (($(field "$after" $key) < $(field "$before" $key))); then
                lost=1
                detail+="$key $(field "$before" $key) -> $(field "$after" $key); "
            fi
        done
        # A won level's record may go (the next level starts afresh); an unwon one must stay.
        if [[ $(field "$before" level_saved) == true && $(field "$after" level_saved) != true &&
              $(field "$after" passed) -le $(field "$before" passed) ]]; then
            lost=1
            detail+="the saved level is gone; "
        fi
        if [[ $(field "$before" sudoku_new) == false && $(field "$after" sudoku_new) != false ]]; then
            lost=1
            detail+="the saved endless game is gone; "
        fi
    fi
    if ((unreadable == 0)) && [[ ${#coins[@]} -gt 0 ]]; then
        # Claims on record count from the first grant; every one of them must be paid.
        local k=0 have
        have=$(field "$after" coins)
        for i in "${!grants[@]}"; do
            claimed "${grants[$i]}" "$dir/data" "$after" "$killed" && k=$((i + 1))
        done
        if ((have < coins[k])); then
            lostGrants=
            for ((i = k; i > 0; i--)); do
                ((have < coins[i])) && lostGrants+="${grants[$((i - 1))]},"
            done
            lostGrants=${lostGrants%,}
            detail+="coins $have with ${k} grants claimed (expected at least ${coins[k]}); "
        fi
    fi
    echo "$n $killed $window $lost $unreadable $lostGrants ${detail:-ok}"
    if ((lost == 0 && unreadable == 0)) && [[ $lostGrants == - ]]; then rm -rf "$dir"; fi
}

echo "Running $trials trials, $jobs at a time (each up to ${script_end} s)..."
results=$out/results.txt
: >"$results"
running=0
for n in $(seq 1 "$trials"); do
    trial "$n" >>"$results" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

sort -n "$results" -o "$results"
awk -v grants="${grants[*]}" '
    BEGIN { split(grants, g, " ") }
    {
        trials++
        if ($3 != "-") { windows++; inWindow[$3]++ }
        lostSaves += $4
        unreadable += $5
        if ($6 != "-") {
            lostGrants += split($6, l, ",")
            for (i in l) lostOf[l[i]]++
            if ($3 != "-") lostInWindow++
        }
        if ($4 || $5 || $6 != "-") bad[trials] = $0
    }
    END {
        printf "trials: %d\nunreadable saves: %d\nlost saves: %d\n", trials, unreadable, lostSaves
        printf "grant-window kills: %d (", windows
        for (i = 1; i <= length(g); i++) printf "%s%s %d", (i > 1 ? ", " : ""), g[i], inWindow[g[i]] + 0
        printf ")\nlost grants: %d", lostGrants
        if (lostGrants) {
            printf " ("
            n = 0
            for (i = 1; i <= length(g); i++) if (lostOf[g[i]]) printf "%s%s %d", (n++ ? ", " : ""), g[i], lostOf[g[i]]
            printf ")"
        }
        printf "\n"
        for (i = 1; i <= trials; i++) if (i in bad) print "  trial " bad[i]
    }' "$results"
echo "Per trial (n, kill time, window, lost save, unreadable, lost grants, detail): $results"
