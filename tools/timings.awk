# Makes one table of lines like
# "NAME update_ms p50=1 p99=2 max=3 frame_ms p50=4 p99=5 own_thread_ms p50=6 start_ms=7 rss_mb=8".
BEGIN {
    row = "%-24s %11s %11s %11s %11s %11s %11s %9s %7s\n"
    printf row, "scenario (times in ms)", "update p50", "update p99", "update max", "frame p50", "frame p99", "own p50", "start", "RSS MB"
}
{
    gsub(/[a-z0-9_]+=/, "")
    printf row, $1, $3, $4, $5, $7, $8, $10, $11, $12
}
